// References of any web-client genre, read and written through the converter of their genre in a converter set:
// TXmlUtilitaireXiRessourceInternet (teachers, classes, students, rooms, TD groups, options, user copies, subjects,
// staff) and TXmlUtilitaireXiDemandeur (the requester of a room request: a resource or a user copy). Main thread
// only, as the converter set.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "http/clientweb/XmlUtilitaireProduit.h"

namespace korvo {

class TXmlDonnee;

class TXmlUtilitaireXiRessourceInternet : public TXmlUtilitaireZk {
 public:
  explicit TXmlUtilitaireXiRessourceInternet(TXmlDonnee& ADonnee);

  // Without the child ANom: number 0, genre 9 and true. A genre outside the accepted ones: number 0, genre 9 and
  // true here (false for a requester). Otherwise the reference of that genre resolved as the converter set does (for
  // a resource genre the resource's kind checked); unresolved: false.
  bool GetNumeroEtGenre(std::string_view ANom, TNoeudXml ANoeud, uint32_t& ANumero, TypeHttpRessourceInternet& AGenre);
  // The reference through the converter of its genre; nil (no node) for a genre not accepted.
  TNoeudXml CreerNoeud(TNoeudXml APere, std::string_view ANom, uint32_t ANumero, TypeHttpRessourceInternet AGenre,
                       bool AvecLibelle = false);
  TJSONPtr ArticleToJSON(uint32_t ANumero, TypeHttpRessourceInternet AGenre, bool AvecLibelle = false);
  bool Accepte(TypeHttpRessourceInternet AGenre) const;

 protected:
  TXmlUtilitaireXiRessourceInternet(TXmlDonnee& ADonnee, std::initializer_list<TypeHttpRessourceInternet> AGenres,
                                    bool AAutreGenreAccepte);

 private:
  TXmlDonnee& FDonnee;
  std::vector<TypeHttpRessourceInternet> FGenres;
  bool FAutreGenreAccepte;
};

class TXmlUtilitaireXiDemandeur : public TXmlUtilitaireXiRessourceInternet {
 public:
  explicit TXmlUtilitaireXiDemandeur(TXmlDonnee& ADonnee);
};

}  // namespace korvo
