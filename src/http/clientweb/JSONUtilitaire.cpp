#include "http/clientweb/JSONUtilitaire.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

namespace {

constexpr const char* kType = "_T";
constexpr const char* kValeur = "V";
constexpr const char* kGenre = "G";
constexpr const char* kLibelle = "L";
constexpr const char* kEtat = "E";

// The member of that name, or nil (the members in order, as the object's own find, without a key copy).
const TJSON* Membre(const TJSON* AJSON, std::string_view ANom) {
  if (!AJSON || !AJSON->is_object()) return nullptr;
  for (const auto& [nom, valeur] : AJSON->get_ref<const TJSON::object_t&>())
    if (nom == ANom) return &valeur;
  return nullptr;
}

// Whether a container opens with C_ProfondeurMax containers open around it (strings skipped). On a text that parses
// this is the parser's own depth.
bool TropProfond(std::string_view ATexte) {
  int32_t ouverts = 0;
  bool chaine = false;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (chaine) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        chaine = false;
      continue;
    }
    if (c == '"') {
      chaine = true;
    } else if (c == '{' || c == '[') {
      if (ouverts >= TJSONUtilitaire::C_ProfondeurMax) return true;
      ++ouverts;
    } else if (c == '}' || c == ']') {
      --ouverts;
    }
  }
  return false;
}

// Every lone LF or CR becomes CR LF; CR LF stays.
std::string LignesCRLF(std::string_view ATexte) {
  std::string r;
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (c == '\r') {
      r += "\r\n";
      if (i + 1 < ATexte.size() && ATexte[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      r += "\r\n";
    } else {
      r += c;
    }
  }
  return r;
}

// The first n UTF-16 units of a UTF-8 text, a surrogate pair never split (the text is valid UTF-8: the parser
// checked it).
std::string CouperUtf16(std::string&& ATexte, size_t n) {
  size_t unites = 0;
  size_t i = 0;
  while (i < ATexte.size()) {
    const unsigned char c = static_cast<unsigned char>(ATexte[i]);
    const size_t octets = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const size_t u = octets == 4 ? 2 : 1;
    if (unites + u > n) break;
    unites += u;
    i += octets;
  }
  if (i < ATexte.size()) ATexte.resize(i);
  return std::move(ATexte);
}

bool LireTexte(const TJSON* AJSON, std::string_view ANom, int32_t ATailleMax, int32_t ADefaut, std::string& Val) {
  Val.clear();
  const TJSON* m = Membre(AJSON, ANom);
  if (!m || !m->is_string()) return false;
  const int32_t taille = ATailleMax < 0 ? ADefaut : ATailleMax;
  std::string texte = LignesCRLF(m->get_ref<const std::string&>());
  Val = taille == 0 ? std::move(texte) : CouperUtf16(std::move(texte), static_cast<size_t>(taille));
  return true;
}

// An integral number as int64 (a float without fraction within range counts).
bool LireEntier(const TJSON* m, int64_t& v) {
  if (!m) return false;
  if (m->is_number_integer() && !m->is_number_unsigned()) {
    v = m->get<int64_t>();
    return true;
  }
  if (m->is_number_unsigned()) {
    const uint64_t u = m->get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    v = static_cast<int64_t>(u);
    return true;
  }
  if (m->is_number_float()) {
    const double d = m->get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2e18 || d > 9.2e18) return false;
    v = static_cast<int64_t>(d);
    return true;
  }
  return false;
}

// The "V" text of a typed value of that type.
bool LireVariable(const TJSON* AJSON, std::string_view ANom, TypeHttpVariable AType, int32_t ATailleMax,
                  int32_t ADefaut, std::string& ATexte) {
  ATexte.clear();
  const TJSON* m = Membre(AJSON, ANom);
  if (!m || !m->is_object()) return false;
  int64_t type = -1;
  if (!LireEntier(Membre(m, kType), type) || type != AType) return false;
  return LireTexte(m, kValeur, ATailleMax, ADefaut, ATexte);
}

// The member ANom set to the value, after the others (an existing one removed first); nil when AJSON is no object.
TJSON* Poser(TJSON* AJSON, std::string_view ANom, TJSON&& AValeur) {
  if (!AJSON || !AJSON->is_object()) return nullptr;
  auto& membres = AJSON->get_ref<TJSON::object_t&>();
  for (auto it = membres.begin(); it != membres.end(); ++it)
    if (it->first == ANom) {
      membres.erase(it);
      break;
    }
  membres.emplace_back(std::string(ANom), std::move(AValeur));
  return &membres.back().second;
}

void PoserVariable(TJSON* AJSON, std::string_view ANom, TypeHttpVariable AType, std::string_view ATexte) {
  TJSONUtilitaire::AddPair(AJSON, ANom, TJSONUtilitaire::CreerVariable(AType, ATexte));
}

}  // namespace

// ---- Reading

TJSONPtr TJSONUtilitaire::Parse(std::string_view AChaine) noexcept {
  try {
    // The depth checked before parsing: a parser callback would copy every key for its events.
    if (TropProfond(AChaine)) return nullptr;
    TJSON valeur = TJSON::parse(AChaine.begin(), AChaine.end(), nullptr, false);
    if (!valeur.is_object()) return nullptr;
    return std::make_unique<TJSON>(std::move(valeur));
  } catch (...) {
    return nullptr;
  }
}

bool TJSONUtilitaire::GetObjet(const TJSON* AJSON, std::string_view ANom, const TJSON*& AVal) {
  const TJSON* m = Membre(AJSON, ANom);
  AVal = m && m->is_object() ? m : nullptr;
  return AVal != nullptr;
}

const TJSON* TJSONUtilitaire::GetObjet(const TJSON* AJSON, std::string_view ANom) {
  const TJSON* r = nullptr;
  GetObjet(AJSON, ANom, r);
  return r;
}

bool TJSONUtilitaire::GetTableau(const TJSON* AJSON, std::string_view ANom, const TJSON*& ATableau) {
  const TJSON* m = Membre(AJSON, ANom);
  ATableau = m && m->is_array() ? m : nullptr;
  return ATableau != nullptr;
}

const TJSON* TJSONUtilitaire::GetTableau(const TJSON* AJSON, std::string_view ANom) {
  const TJSON* r = nullptr;
  GetTableau(AJSON, ANom, r);
  return r;
}

std::vector<const TJSON*> TJSONUtilitaire::GetItemsObject(const TJSON* AJSONArray) {
  return GetItemsObjectParEtats(AJSONArray, 0);
}

std::vector<const TJSON*> TJSONUtilitaire::GetItemsObjectParEtats(const TJSON* AJSONArray, TypeXmlEtatsNoeud AEtats) {
  std::vector<const TJSON*> r;
  if (!AJSONArray || !AJSONArray->is_array()) return r;
  for (const TJSON& e : *AJSONArray) {
    if (!e.is_object()) continue;
    if (AEtats != 0) {
      TypeXmlEtatNoeud etat = XmlEtatNoeud_Aucun;
      GetEtat(&e, etat);
      if (!EtatDans(etat, AEtats)) continue;
    }
    r.push_back(&e);
  }
  return r;
}

bool TJSONUtilitaire::GetEtat(const TJSON* AJSON, TypeXmlEtatNoeud& AEtat) {
  GetEnumeration(AJSON, kEtat, DernierXmlEtatNoeud, AEtat);
  return true;
}

bool TJSONUtilitaire::GetLibelle(const TJSON* AJSON, std::string& ALibelle) {
  return GetString(AJSON, kLibelle, -1, ALibelle);
}

bool TJSONUtilitaire::GetString(const TJSON* AJSON, std::string_view Str, int32_t ATailleMax, std::string& Val) {
  return LireTexte(AJSON, Str, ATailleMax, C_TailleMaxString, Val);
}

bool TJSONUtilitaire::GetInteger(const TJSON* AJSON, std::string_view Str, int32_t& Val) {
  Val = 0;
  int64_t v = 0;
  if (!LireEntier(Membre(AJSON, Str), v) || v < INT32_MIN || v > INT32_MAX) return false;
  Val = static_cast<int32_t>(v);
  return true;
}

bool TJSONUtilitaire::GetCardinal(const TJSON* AJSON, std::string_view Str, int64_t& Val) {
  Val = 0;
  return LireEntier(Membre(AJSON, Str), Val);
}

bool TJSONUtilitaire::GetDouble(const TJSON* AJSON, std::string_view Str, double& Val) {
  Val = 0;
  const TJSON* m = Membre(AJSON, Str);
  if (!m || !m->is_number()) return false;
  Val = m->get<double>();
  return true;
}

bool TJSONUtilitaire::GetBoolean(const TJSON* AJSON, std::string_view Str, bool& Val) {
  Val = false;
  const TJSON* m = Membre(AJSON, Str);
  if (!m || !m->is_boolean()) return false;
  Val = m->get<bool>();
  return true;
}

bool TJSONUtilitaire::GetDateTime(const TJSON* AJSON, std::string_view ANom, bool AAvecHeure, TDateTime& AValeur) {
  AValeur = TDateTime();
  std::string texte;
  if (!LireVariable(AJSON, ANom, TypeHttpDateTime, -1, C_TailleMaxString, texte)) return false;
  AValeur = THttpChaine::StringToTDateTime(texte, AAvecHeure);
  return true;
}

bool TJSONUtilitaire::GetDomaine(const TJSON* AJSON, std::string_view ANom, TypeDomaine& AValeur) {
  AValeur = DomaineVide;
  std::string texte;
  if (!LireVariable(AJSON, ANom, TypeHttpDomaine, -1, C_TailleMaxString, texte)) return false;
  AValeur = THttpChaine::StringCourteToTypeDomaine(texte);
  return true;
}

bool TJSONUtilitaire::GetEnsembleCardinal(const TJSON* AJSON, std::string_view ANom, TypeEnsembleCardinal& AValeur) {
  AValeur.Clear();
  std::string texte;
  if (!LireVariable(AJSON, ANom, TypeHttpEnsembleCardinal, -1, C_TailleMaxString, texte)) return false;
  return THttpChaine::StringToEnsembleCardinal(texte, AValeur);
}

bool TJSONUtilitaire::GetArrondi(const TJSON* AJSON, std::string_view ANom, TypeArrondi& AValeur) {
  AValeur = PasDArrondi;
  std::string texte;
  if (!LireVariable(AJSON, ANom, TypeHttpArrondi, -1, C_TailleMaxString, texte)) return false;
  AValeur = THttpChaine::StringToTypeArrondi(texte);
  return true;
}

namespace {

template <class T>
bool LireNote(const TJSON* AJSON, std::string_view ANom, const T& ATextes, TypeNote& AValeur) {
  AValeur = 0;
  std::string texte;
  if (!LireVariable(AJSON, ANom, TypeHttpNote, -1, TJSONUtilitaire::C_TailleMaxString, texte)) return false;
  try {
    AValeur = THttpChaineNote::StringToTypeNote(ATextes, texte);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

bool TJSONUtilitaire::GetNote(const TJSON* AJSON, std::string_view ANom, TypeNote& AValeur) const {
  return LireNote(AJSON, ANom, FRequetesVisuCalculMoyenne, AValeur);
}

bool TJSONUtilitaire::GetNote(const TJSON* AJSON, std::string_view ANom, const TTextesCodesNote& ATextes,
                              TypeNote& AValeur) {
  return LireNote(AJSON, ANom, ATextes, AValeur);
}

bool TJSONUtilitaire::GetHtml(const TJSON* AJSON, std::string_view ANom, int32_t ATailleMax, std::string& AValeur) {
  return LireVariable(AJSON, ANom, TypeHttpHtml, ATailleMax, C_TailleMaxHtml, AValeur);
}

bool TJSONUtilitaire::GetEnumere(const TJSON* AJSON, std::string_view ANom, int32_t ADernier, int32_t& AValeur) {
  AValeur = 0;
  int64_t v = 0;
  if (!LireEntier(Membre(AJSON, ANom), v) || v < 0 || v > ADernier) return false;
  AValeur = static_cast<int32_t>(v);
  return true;
}

// ---- Writing

TJSON* TJSONUtilitaire::AddPair(TJSON* AJSON, std::string_view Str, TJSONPtr AVal) {
  if (!AVal) return nullptr;
  return Poser(AJSON, Str, std::move(*AVal));
}

TJSONPtr TJSONUtilitaire::CreerObjet(int32_t AGenre, std::string_view ALibelle) {
  auto objet = std::make_unique<TJSON>(TJSON::object());
  if (AGenre >= 0) Poser(objet.get(), kGenre, TJSON(AGenre));
  if (!ALibelle.empty()) Poser(objet.get(), kLibelle, TJSON(std::string(ALibelle)));
  return objet;
}

TJSON* TJSONUtilitaire::SetObjet(TJSON* AJSON, std::string_view ANom, std::string_view ALibelle, int32_t AGenre) {
  return AddPair(AJSON, ANom, CreerObjet(AGenre, ALibelle));
}

TJSON* TJSONUtilitaire::AjouterObjet(TJSON* AJSON, std::string_view ANom, TJSONPtr AObjet) {
  return AddPair(AJSON, ANom, std::move(AObjet));
}

TJSON* TJSONUtilitaire::CreerTableau(TJSON* AJSON, std::string_view ANom) {
  return AddPair(AJSON, ANom, std::make_unique<TJSON>(TJSON::array()));
}

TJSON* TJSONUtilitaire::AjouterTableau(TJSON* AJSON, std::string_view ANom, TJSONPtr ATableau) {
  return AddPair(AJSON, ANom, std::move(ATableau));
}

TJSON* TJSONUtilitaire::AddElement(TJSON* AJSONArray, TJSONPtr AJValue) {
  if (!AJSONArray || !AJValue || !AJSONArray->is_array()) return nullptr;
  AJSONArray->push_back(std::move(*AJValue));
  return &AJSONArray->back();
}

TJSONPtr TJSONUtilitaire::CreerVariable(TypeHttpVariable AType, std::string_view Str) {
  auto variable = std::make_unique<TJSON>(TJSON::object());
  Poser(variable.get(), kType, TJSON(static_cast<int32_t>(AType)));
  Poser(variable.get(), kValeur, TJSON(std::string(Str)));
  return variable;
}

void TJSONUtilitaire::SetString(TJSON* AJSON, std::string_view ANom, std::string_view AValeur) {
  Poser(AJSON, ANom, TJSON(std::string(AValeur)));
}

void TJSONUtilitaire::SetInteger(TJSON* AJSON, std::string_view ANom, int32_t AValeur) {
  Poser(AJSON, ANom, TJSON(AValeur));
}

void TJSONUtilitaire::SetCardinal(TJSON* AJSON, std::string_view ANom, int64_t AValeur) {
  Poser(AJSON, ANom, TJSON(AValeur));
}

void TJSONUtilitaire::SetDouble(TJSON* AJSON, std::string_view ANom, double AValeur) {
  Poser(AJSON, ANom, TJSON(AValeur));
}

void TJSONUtilitaire::SetBoolean(TJSON* AJSON, std::string_view ANom, bool AValeur) {
  Poser(AJSON, ANom, TJSON(AValeur));
}

void TJSONUtilitaire::SetColor(TJSON* AJSON, std::string_view ANom, TColor AValeur) {
  Poser(AJSON, ANom, TJSON(THttpChaine::TColorToString(AValeur)));
}

void TJSONUtilitaire::SetDateTime(TJSON* AJSON, std::string_view ANom, bool AAvecHeure, TDateTime AValeur) {
  AddPair(AJSON, ANom, CreerDateTime(AAvecHeure, AValeur));
}

TJSONPtr TJSONUtilitaire::CreerDateTime(bool AAvecHeure, TDateTime AValeur) {
  if (!(AValeur.Valeur() > 0)) return nullptr;
  return CreerVariable(TypeHttpDateTime, THttpChaine::TDateTimeToString(AValeur, AAvecHeure));
}

void TJSONUtilitaire::SetDomaine(TJSON* AJSON, std::string_view ANom, const TypeDomaine& AValeur) {
  PoserVariable(AJSON, ANom, TypeHttpDomaine, THttpChaine::TypeDomaineToStringCourte(AValeur));
}

void TJSONUtilitaire::SetEnsembleCardinal(TJSON* AJSON, std::string_view ANom, const TypeEnsembleCardinal& AValeur) {
  PoserVariable(AJSON, ANom, TypeHttpEnsembleCardinal, THttpChaine::EnsembleCardinalToString(AValeur));
}

void TJSONUtilitaire::SetHtml(TJSON* AJSON, std::string_view ANom, std::string_view AValeur) {
  PoserVariable(AJSON, ANom, TypeHttpHtml, AValeur);
}

void TJSONUtilitaire::SetStringBrute(TJSON* AJSON, std::string_view ANom, std::string_view AValeur) {
  PoserVariable(AJSON, ANom, TypeHttpChaineBrute, AValeur);
}

void TJSONUtilitaire::SetArrondi(TJSON* AJSON, std::string_view ANom, TypeArrondi AValeur) {
  PoserVariable(AJSON, ANom, TypeHttpArrondi, THttpChaine::TypeArrondiToString(AValeur));
}

void TJSONUtilitaire::SetNote(TJSON* AJSON, std::string_view ANom, TypeNote AValeur) const {
  PoserVariable(AJSON, ANom, TypeHttpNote, THttpChaineNote::TypeNoteToString(FRequetesVisuCalculMoyenne, AValeur));
}

void TJSONUtilitaire::SetLongNote(TJSON* AJSON, std::string_view ANom, TypeLongNote AValeur) const {
  PoserVariable(AJSON, ANom, TypeHttpLongNote,
                THttpChaineNote::TypeLongNoteToString(FRequetesVisuCalculMoyenne, AValeur));
}

void TJSONUtilitaire::SetDoubleNote(TJSON* AJSON, std::string_view ANom, double AValeur) {
  PoserVariable(AJSON, ANom, TypeHttpDoubleNote, THttpChaine::TypeDoubleNoteToString(AValeur));
}

// ---- Files

bool TJSONUtilitaire::CreerFichierJSON(const TJSON* AJSON, const std::string& ACheminComplet,
                                       const std::string& ANomFichier) {
  if (!AJSON || ANomFichier.empty() || ANomFichier.find_first_of("/\\") != std::string::npos ||
      ANomFichier.find("..") != std::string::npos || ACheminComplet.empty())
    return false;
  const std::filesystem::path chemin = std::filesystem::path(ACheminComplet) / (ANomFichier + ".json");
  try {
    const std::string texte = AJSON->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string erreur;
    if (plateforme::RemplacerFichierAtomique(chemin, texte, &erreur)) return true;
    JournaliserEchec("Application", "Écriture de " + chemin.string(), erreur);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Application", "Écriture de " + chemin.string());
  }
  return false;
}

bool TJSONUtilitaire::CreerFichierJSONStockageDefaut(const TJSON* AJSON, const std::string& ANomFichier) {
  TRef<IInformationApplication> info = GetInformationApplication();
  if (!info) return false;
  const std::string donnees = info->GetRepertoireDonnees();
  if (donnees.empty()) return false;
  return CreerFichierJSON(AJSON, (std::filesystem::path(donnees) / "Requetes").string(), ANomFichier);
}

}  // namespace korvo
