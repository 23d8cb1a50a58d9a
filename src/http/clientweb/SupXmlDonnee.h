// The web client's article references: TXmlUtilitaireXi (the references of one table: "N" the article's identifier,
// ciphered for the session with the table's class name as key, or decimal without ciphering) and TXmlDonnee, the
// converter set of a planning base (one converter per table, the genre dictionary of the web-client references, the
// session ciphering given to every converter). Readers never raise, except a ciphered "N" that fails its check
// (EExceptionCryptageDechiffrement). Main thread only: the tables are read directly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "http/clientweb/Type_EtatsClientWeb.h"

#include "http/clientweb/CryptageXml.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "serialisation/HttpChaine.h"

namespace korvo {

class TBaseXiZK;
class TXiClientServeur_;

class TXmlUtilitaireXi : public TXmlUtilitaire {
 public:
  // The label of an existing article (none when not given).
  using TLibelle = std::function<std::string(uint32_t ANumero)>;
  explicit TXmlUtilitaireXi(TXiClientServeur_* ATable, TLibelle ALibelle = {})
      : FTable(ATable), FLibelle(std::move(ALibelle)) {}
  virtual ~TXmlUtilitaireXi() = default;

  TXiClientServeur_* Table() const { return FTable; }
  // The session ciphering (not owned; nil: decimal identifiers), and whether references read are deciphered.
  void SetCryptage(TCryptageXml* ACryptage, bool AAvecDecryptage = true) {
    FCryptage = ACryptage;
    FAvecDecryptage = AAvecDecryptage;
  }
  TCryptageXml* Cryptage() const { return FCryptage; }

  // The label of an article; empty for a missing one or without label.
  virtual std::string StrLibelle(uint32_t ANumero);

  // "N" of an article: its identifier ciphered, or decimal; "0" for a missing article.
  std::string GetIdent(uint32_t ANumero);
  // The existing article that a "N" names; 0 otherwise (not a number, unknown or deleted identifier).
  uint32_t NumeroDeTexte(std::string_view AN);
  // The article of a JSON reference's "N" (text or number); false when it does not resolve.
  bool GetNumeroJSON(const TJSON* AJSON, uint32_t& ANumero);
  // The article of the "N" attribute of the child ANom (ANoeud itself when ANom is empty).
  bool GetNumeroNoeud(TNoeudXml ANoeud, std::string_view ANom, uint32_t& ANumero);
  // {"L": label (when AvecLibelle and not empty), "N", "G" (when not negative), "P" (when not negative)}.
  TJSONPtr ArticleToJSON(uint32_t ANumero, std::string_view ALibelle = {}, bool AvecLibelle = false,
                         int32_t APosition = -1, int32_t AGenre = -1);

  // ---- XML references: an element with "G" (when not negative), "N", "L" (when not empty; the article's label
  // when AvecLibelle and none given).
  // Without duplicates, an existing child ANom of the same "N" is answered instead of a new one.
  TNoeudXml CreerNoeud(TNoeudXml APere, std::string_view ANom, bool AvecDoublons, uint32_t ANumero,
                       std::string_view ALibelle = {}, bool AvecLibelle = false, int32_t AGenre = -1);
  // "E": 1 to 4, anything else 0.
  static TypeXmlEtatNoeud GetEtat(TNoeudXml ANoeud);
  // The articles of the children (of that name when given, in those states when the set is not empty), in order;
  // references that do not resolve are dropped.
  std::vector<uint32_t> GetListeNumeroNoeud(TNoeudXml ANoeud, std::string_view ANom = {}, TypeXmlEtatsNoeud AEtats = 0);
  // Every element of the subtree whose "N" is the provisional number (negative) gets the created article's "N".
  // Answers how many were replaced.
  int32_t RemplacerNumerosVirtuelsDeNumeroDeNoeud(TNoeudXml ANoeud, int32_t ANumeroVirtuel, uint32_t ANumero);

 private:
  TXiClientServeur_* FTable;
  TLibelle FLibelle;
  TCryptageXml* FCryptage = nullptr;
  bool FAvecDecryptage = true;
};

class TXmlDonnee {
 public:
  explicit TXmlDonnee(TBaseXiZK* ABase);
  ~TXmlDonnee();
  TXmlDonnee(const TXmlDonnee&) = delete;
  TXmlDonnee& operator=(const TXmlDonnee&) = delete;

  TBaseXiZK* Base() const { return FBaseXiZk; }
  // Every converter gets the ciphering (not owned; nil: none), with deciphering of references on.
  void SetCryptage(TCryptageXml* ACryptage);
  TCryptageXml* Cryptage() const { return FCryptage; }

  // The converter of a web-client genre; nil when the genre has none.
  TXmlUtilitaireXi* Convertisseur(TypeHttpRessourceInternet AGenre) const;
  // "G" (within the genres) selects the converter, "N" the article; for the resource genres the article's resource
  // kind must be the genre's. Without genre or converter, or unresolved: number 0, genre 9, false.
  bool GetNumeroEtGenreJSON(const TJSON* AJSON, uint32_t& ANumero, TypeHttpRessourceInternet& AGenre);
  // The same from the child ANom of ANoeud ("G" and "N" attributes).
  bool GetNumeroEtGenre(std::string_view ANom, TNoeudXml ANoeud, uint32_t& ANumero, TypeHttpRessourceInternet& AGenre);
  // The reference of an article through the converter of its genre ("G" written); nil without converter.
  TJSONPtr ArticleToJSON(uint32_t ANumero, TypeHttpRessourceInternet AGenre, bool AvecLibelle = false,
                         int32_t APosition = -1);
  // Adds the reference as member ANom of AJSON; false without converter.
  bool AjouterArticleJSON(TJSON* AJSON, std::string_view ANom, uint32_t ANumero, TypeHttpRessourceInternet AGenre,
                          bool AvecLibelle = false);

 private:
  bool Resoudre(TypeHttpRessourceInternet AGenre, uint32_t ANumero) const;
  TBaseXiZK* FBaseXiZk;
  TCryptageXml* FCryptage = nullptr;
  std::vector<std::unique_ptr<TXmlUtilitaireXi>> FListeXi;
  std::map<TypeHttpRessourceInternet, TXmlUtilitaireXi*> FDictionnaireRessources;
};

}  // namespace korvo
