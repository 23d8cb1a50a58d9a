// TJSONUtilitaire: the one JSON layer of the web-client code, on ordered JSON objects (members keep their order):
// tolerant getters, replacing setters, typed values {"_T": type, "V": text}, labelled objects {"G", "L"}, item
// states "E", and JSON files.
//
// Ownership: what a Creer... operation or Parse returns belongs to the caller until it is handed to an Ajouter...,
// AddPair or AddElement, which takes it. Pointers that a getter or a setter returns point into their container and
// stay valid until that container is changed (a member added, replaced or removed): fill a returned member before
// adding the next one to the same container.
// Threads: the operations touch only the values they are given; the instance's grade operations read the
// grade-display queries, main thread only.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "http/clientweb/HttpChaineNote.h"
#include "http/clientweb/Type_EtatsClientWeb.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TRequetesVisuCalculMoyenne;
class TTextesCodesNote;

// A JSON value (object, array, string, number, true, false) whose objects keep their members' order.
using TJSON = nlohmann::ordered_json;
using TJSONPtr = std::unique_ptr<TJSON>;

class TJSONUtilitaire {
 public:
  // The limits of texts: a string's at -1, and an HTML text's.
  static constexpr int32_t C_TailleMaxString = 1000;
  static constexpr int32_t C_TailleMaxHtml = 512000;
  // Deeper nesting is not read (Parse answers nil).
  static constexpr int32_t C_ProfondeurMax = 64;

  explicit TJSONUtilitaire(TRequetesVisuCalculMoyenne* ARequetesVisuCalculMoyenne = nullptr)
      : FRequetesVisuCalculMoyenne(ARequetesVisuCalculMoyenne) {}

  // ---- Reading. Getters answer false, and leave a zero or empty value, for a nil object, a missing key or a value
  // of another kind.

  // The text as a JSON object; nil when it is not JSON, not an object, or nested deeper than C_ProfondeurMax.
  // Never raises.
  static TJSONPtr Parse(std::string_view AChaine) noexcept;
  static bool GetObjet(const TJSON* AJSON, std::string_view ANom, const TJSON*& AVal);
  static const TJSON* GetObjet(const TJSON* AJSON, std::string_view ANom);
  static bool GetTableau(const TJSON* AJSON, std::string_view ANom, const TJSON*& ATableau);
  static const TJSON* GetTableau(const TJSON* AJSON, std::string_view ANom);
  // The elements that are objects, in order; empty for nil or for what is not an array.
  static std::vector<const TJSON*> GetItemsObject(const TJSON* AJSONArray);
  // The same, kept only when the element's state is in AEtats (an empty set keeps all).
  static std::vector<const TJSON*> GetItemsObjectParEtats(const TJSON* AJSONArray, TypeXmlEtatsNoeud AEtats);
  // "E"; 0 when absent or out of range. Always true.
  static bool GetEtat(const TJSON* AJSON, TypeXmlEtatNoeud& AEtat);
  static bool GetLibelle(const TJSON* AJSON, std::string& ALibelle);
  // Line breaks made CR LF (every lone LF or CR), then cut to ATailleMax characters (UTF-16 units, never inside a
  // surrogate pair): 0 no limit, -1 C_TailleMaxString.
  static bool GetString(const TJSON* AJSON, std::string_view Str, int32_t ATailleMax, std::string& Val);
  // An integral number within the type's range (a float with no fraction counts).
  static bool GetInteger(const TJSON* AJSON, std::string_view Str, int32_t& Val);
  static bool GetCardinal(const TJSON* AJSON, std::string_view Str, int64_t& Val);
  static bool GetDouble(const TJSON* AJSON, std::string_view Str, double& Val);
  static bool GetBoolean(const TJSON* AJSON, std::string_view Str, bool& Val);
  // Typed values: read only when "_T" is the expected type; "V" read as GetString with -1 (GetHtml: its limit).
  static bool GetDateTime(const TJSON* AJSON, std::string_view ANom, bool AAvecHeure, TDateTime& AValeur);
  // The short week-set text; an empty set when absent.
  static bool GetDomaine(const TJSON* AJSON, std::string_view ANom, TypeDomaine& AValeur);
  static bool GetEnsembleCardinal(const TJSON* AJSON, std::string_view ANom, TypeEnsembleCardinal& AValeur);
  static bool GetArrondi(const TJSON* AJSON, std::string_view ANom, TypeArrondi& AValeur);
  // A grade through THttpChaineNote::StringToTypeNote; false for a text that is no grade.
  bool GetNote(const TJSON* AJSON, std::string_view ANom, TypeNote& AValeur) const;
  // The same against the special texts read once, for many grades (main thread).
  static bool GetNote(const TJSON* AJSON, std::string_view ANom, const TTextesCodesNote& ATextes, TypeNote& AValeur);
  // 0: no limit; -1: C_TailleMaxHtml.
  static bool GetHtml(const TJSON* AJSON, std::string_view ANom, int32_t ATailleMax, std::string& AValeur);
  // A number between 0 and ADernier; anything else gives 0 and false.
  static bool GetEnumere(const TJSON* AJSON, std::string_view ANom, int32_t ADernier, int32_t& AValeur);
  template <class E>
  static bool GetEnumeration(const TJSON* AJSON, std::string_view ANom, E ADernier, E& AValeur) {
    int32_t v = 0;
    const bool lu = GetEnumere(AJSON, ANom, static_cast<int32_t>(ADernier), v);
    AValeur = static_cast<E>(v);
    return lu;
  }

  // ---- Writing. A member of the same name is removed and the new one appended at the end.

  // Nothing when AJSON or AVal is nil (AVal is then dropped); answers the member in place.
  static TJSON* AddPair(TJSON* AJSON, std::string_view Str, TJSONPtr AVal);
  // {"G": AGenre, "L": ALibelle}, each key only when given (genre not negative, label not empty).
  static TJSONPtr CreerObjet(int32_t AGenre = -1, std::string_view ALibelle = {});
  static TJSON* SetObjet(TJSON* AJSON, std::string_view ANom, std::string_view ALibelle = {}, int32_t AGenre = -1);
  static TJSON* AjouterObjet(TJSON* AJSON, std::string_view ANom, TJSONPtr AObjet);
  static TJSON* CreerTableau(TJSON* AJSON, std::string_view ANom);
  static TJSON* AjouterTableau(TJSON* AJSON, std::string_view ANom, TJSONPtr ATableau);
  // Appends when both are given and AJSONArray is an array.
  static TJSON* AddElement(TJSON* AJSONArray, TJSONPtr AJValue);
  static TJSONPtr CreerVariable(TypeHttpVariable AType, std::string_view Str);

  static void SetString(TJSON* AJSON, std::string_view ANom, std::string_view AValeur);
  static void SetInteger(TJSON* AJSON, std::string_view ANom, int32_t AValeur);
  static void SetCardinal(TJSON* AJSON, std::string_view ANom, int64_t AValeur);
  static void SetDouble(TJSON* AJSON, std::string_view ANom, double AValeur);
  static void SetBoolean(TJSON* AJSON, std::string_view ANom, bool AValeur);
  static void SetColor(TJSON* AJSON, std::string_view ANom, TColor AValeur);
  // Nothing unless AValeur is greater than 0.
  static void SetDateTime(TJSON* AJSON, std::string_view ANom, bool AAvecHeure, TDateTime AValeur);
  // Nil unless AValeur is greater than 0.
  static TJSONPtr CreerDateTime(bool AAvecHeure, TDateTime AValeur);
  static void SetDomaine(TJSON* AJSON, std::string_view ANom, const TypeDomaine& AValeur);
  static void SetEnsembleCardinal(TJSON* AJSON, std::string_view ANom, const TypeEnsembleCardinal& AValeur);
  static void SetHtml(TJSON* AJSON, std::string_view ANom, std::string_view AValeur);
  static void SetStringBrute(TJSON* AJSON, std::string_view ANom, std::string_view AValeur);
  static void SetArrondi(TJSON* AJSON, std::string_view ANom, TypeArrondi AValeur);
  void SetNote(TJSON* AJSON, std::string_view ANom, TypeNote AValeur) const;
  void SetLongNote(TJSON* AJSON, std::string_view ANom, TypeLongNote AValeur) const;
  static void SetDoubleNote(TJSON* AJSON, std::string_view ANom, double AValeur);

  // ---- Files. The object's text, UTF-8 without byte-order mark, replaces ACheminComplet/ANomFichier.json (the
  // folder created when missing; temporary file, fsync, rename). False on any failure, for a nil object, and for a
  // file name holding "/", "\" or "..".
  static bool CreerFichierJSON(const TJSON* AJSON, const std::string& ACheminComplet, const std::string& ANomFichier);
  // Into "Requetes/" under the application's data folder; false without the application's information.
  static bool CreerFichierJSONStockageDefaut(const TJSON* AJSON, const std::string& ANomFichier);

  TRequetesVisuCalculMoyenne* RequetesVisuCalculMoyenne() const { return FRequetesVisuCalculMoyenne; }

 private:
  TRequetesVisuCalculMoyenne* FRequetesVisuCalculMoyenne;  // not owned
};

}  // namespace korvo
