// The web client's article references: TXmlUtilitaireXi (the references of one table: "N" the article's identifier,
// ciphered for the session with the table's class name as key, or decimal without ciphering; "P" its position in the
// table's sort order when it has one) and TXmlDonnee, the converter set of a planning base (one converter per table
// with the label of its articles, the genre dictionary of the web-client references, the session ciphering given to
// every converter). Readers never raise, except a ciphered "N" that fails its check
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
class TXmlUtilitaireXiDemandeur;
class TXmlUtilitaireXiPublicationSurInternet;
class TXmlUtilitaireXiRessourceInternet;

class TXmlUtilitaireXi : public TXmlUtilitaire {
 public:
  // The label of an existing article (none when not given).
  using TLibelle = std::function<std::string(uint32_t ANumero)>;
  // The rank of an existing article in the table's sort order, from 1 (0 when it is not in it).
  using TRang = std::function<int32_t(uint32_t ANumero)>;
  // Asks the sort order's position of the article (JSON "P").
  static constexpr int32_t C_PositionTri = -2;
  explicit TXmlUtilitaireXi(TXiClientServeur_* ATable, TLibelle ALibelle = {}, TRang ATri = {})
      : FTable(ATable), FLibelle(std::move(ALibelle)), FTri(std::move(ATri)) {}
  virtual ~TXmlUtilitaireXi() = default;

  TXiClientServeur_* Table() const { return FTable; }
  bool AvecTri() const { return static_cast<bool>(FTri); }
  // The article's position in the sort order, from 0; -1 without sort order or for a missing article.
  int32_t GetPositionTri(uint32_t ANumero);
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
  // {"L": label (when AvecLibelle and not empty), "N", "G" (when not negative), "P" (when not negative; with
  // C_PositionTri, the sort order's position, left out without sort order)}.
  TJSONPtr ArticleToJSON(uint32_t ANumero, std::string_view ALibelle = {}, bool AvecLibelle = false,
                         int32_t APosition = -1, int32_t AGenre = -1);

  // ---- XML references: an element with "G" (when not negative), "N", "L" (when not empty; the article's label
  // when AvecLibelle and none given), "P" (with AvecPosition, the sort order's position when there is one).
  // Without duplicates, an existing child ANom of the same "N" is answered instead of a new one.
  TNoeudXml CreerNoeud(TNoeudXml APere, std::string_view ANom, bool AvecDoublons, uint32_t ANumero,
                       std::string_view ALibelle = {}, bool AvecLibelle = false, int32_t AGenre = -1,
                       bool AvecPosition = false);
  // "P" (a position) and "I" (a position number) of the child ANom (ANoeud itself when empty); false when absent or
  // not an integer.
  static bool GetPosition(TNoeudXml ANoeud, std::string_view ANom, int32_t& APosition);
  static void SetPosition(TNoeudXml ANoeud, int32_t APosition);
  static bool GetIndice(TNoeudXml ANoeud, std::string_view ANom, int32_t& AIndice);
  static void SetIndice(TNoeudXml ANoeud, int32_t AIndice);
  // "A": off when it is "1", on when absent (or any other text).
  static bool GetActif(TNoeudXml ANoeud, std::string_view ANom);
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
  TRang FTri;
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
  // The converter of a table of the base (every converted table has one); nil for another table.
  TXmlUtilitaireXi* ConvertisseurDeTable(const TXiClientServeur_* ATable) const;
  const std::vector<std::unique_ptr<TXmlUtilitaireXi>>& Convertisseurs() const { return FListeXi; }
  // The references of any web-client genre, and the requesters of room requests (resources or user copies).
  TXmlUtilitaireXiRessourceInternet& RessourceInternet() const { return *FRessourceInternet; }
  TXmlUtilitaireXiDemandeur& Demandeur() const { return *FDemandeur; }
  TXmlUtilitaireXiPublicationSurInternet& PublicationSurInternet() const { return *FPublicationSurInternet; }
  // Typed XML and JSON values over the base's grade-display queries.
  TXmlUtilitaireZk& GetUtilitaire() { return FUtilitaire; }
  TJSONUtilitaire& UtilitaireJSON() { return FUtilitaireJSON; }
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
  std::map<const TXiClientServeur_*, TXmlUtilitaireXi*> FParTable;
  TXmlUtilitaireXiPublicationSurInternet* FPublicationSurInternet = nullptr;  // in FListeXi
  std::unique_ptr<TXmlUtilitaireXiRessourceInternet> FRessourceInternet;
  std::unique_ptr<TXmlUtilitaireXiDemandeur> FDemandeur;
  TXmlUtilitaireZk FUtilitaire;
  TJSONUtilitaire FUtilitaireJSON;
};

}  // namespace korvo
