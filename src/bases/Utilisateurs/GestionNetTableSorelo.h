// TGestionNetTableSorelo: the stored record of the accounts of the maker's online service kept by a planning base,
// and the copies between it and the in-memory record (any record with Ident, Email, MotDePasse, Guid, Etat,
// Details). The account's password must be read back to log in to the service: it is stored sealed under the
// installation key, never in a readable form.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "bases/Utilisateurs/MotDePasseChiffre.h"

namespace korvo {

struct TypeNetSorelo {
  uint32_t Ident = 0;
  std::string Email;
  TypeMotDePasseChiffre MotDePasse;
  std::string Guid;
  uint8_t Etat = 0;  // one byte
  std::string Details;
};
BOOST_DESCRIBE_STRUCT(TypeNetSorelo, (), (Ident, Email, MotDePasse, Guid, Etat, Details))

class TGestionNetTableSorelo {
 public:
  template <class T>
  static void DeserialiserArticle(const TypeNetSorelo& net, T& article) {
    article.Ident = net.Ident;
    article.Email = net.Email;
    article.MotDePasse = net.MotDePasse;
    article.Guid = net.Guid;
    article.Etat = static_cast<decltype(article.Etat)>(net.Etat);
    article.Details = net.Details;
  }
  template <class T>
  static void SerialiserArticle(const T& article, TypeNetSorelo& net) {
    net.Ident = article.Ident;
    net.Email = article.Email;
    net.MotDePasse = SecretStocke(article.MotDePasse);
    net.Guid = article.Guid;
    net.Etat = article.Etat;
    net.Details = article.Details;
  }
  // A readable password sealed; a sealed one, a verifier and an unknown form kept as they are.
  static TypeMotDePasseChiffre SecretStocke(const TypeMotDePasseChiffre& motDePasse);
};

}  // namespace korvo
