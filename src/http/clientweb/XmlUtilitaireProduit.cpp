#include "http/clientweb/XmlUtilitaireProduit.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"

namespace korvo {

namespace {

// The typed child's text converted; false (zero value) when the conversion fails; true and the zero value for a child
// of another type or an empty text.
template <class T, class F>
bool LireType(TNoeudXml ANoeud, std::string_view ANom, TypeHttpVariable AType, T& AValeur, F AConversion) {
  AValeur = T{};
  std::string texte;
  if (!TXmlUtilitaireProduit::GetValeur(ANoeud, ANom, AType, texte)) return false;
  if (texte.empty()) return true;
  try {
    AValeur = AConversion(texte);
    return true;
  } catch (const std::exception&) {
    AValeur = T{};
    return false;
  }
}

// A decimal with a comma or a point ("12,5", ",50"); false for anything else.
bool LireDecimalNote(std::string texte, double& AValeur) {
  for (char& c : texte)
    if (c == ',') c = '.';
  double v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() || !std::isfinite(v)) return false;
  AValeur = v;
  return true;
}

}  // namespace

TNoeudXml TXmlUtilitaireProduit::CreerNoeud(TNoeudXml ANoeud, std::string_view ANom, std::string_view ALibelle,
                                            int32_t AGenre) {
  TNoeudXml noeud = AjouterNoeud(ANoeud, ANom);
  if (!noeud) return noeud;
  if (AGenre >= 0) noeud.SetAttribut("G", std::to_string(AGenre));
  if (!ALibelle.empty()) noeud.SetAttribut("L", THttpChaine::SupprimerCaracteresInterditsXml(ALibelle));
  return noeud;
}

TNoeudXml TXmlUtilitaireProduit::CreerDonnees(TNoeudXml ANoeud, std::string_view ANom, std::string_view ADonnees) {
  TNoeudXml noeud = AjouterNoeud(ANoeud, ANom);
  if (noeud) SetDonnees(noeud, ADonnees);
  return noeud;
}

void TXmlUtilitaireProduit::SetDonnees(TNoeudXml ANoeud, std::string_view ADonnees) {
  if (ANoeud) ANoeud.SetAttribut("D", THttpChaine::SupprimerCaracteresInterditsXml(ADonnees));
}

void TXmlUtilitaireProduit::SetActif(TNoeudXml ANoeud, bool AActif) {
  if (!ANoeud) return;
  if (AActif)
    ANoeud.SupprimerAttribut("A");
  else
    ANoeud.SetAttribut("A", "1");
}

void TXmlUtilitaireProduit::SetActif(TNoeudXml ANoeud, uint32_t AEnsemble) {
  if (!ANoeud) return;
  if (AEnsemble == 0)
    ANoeud.SupprimerAttribut("A");
  else
    ANoeud.SetAttribut("A", std::to_string(AEnsemble));
}

bool TXmlUtilitaireProduit::GetGenre(TNoeudXml ANoeud, std::string_view ANom, int32_t& AGenre) {
  return GetIntegerAttribut(AGenre, ANoeud, ANom, "G");
}

bool TXmlUtilitaireProduit::GetLibelle(TNoeudXml ANoeud, std::string_view ANom, std::string& ALibelle,
                                       int32_t ATailleMax) {
  if (!GetAttribut(ALibelle, ANoeud, ANom, "L")) return false;
  return EstTailleCorrecte(ALibelle, ATailleMax, C_TailleMaxString);
}

bool TXmlUtilitaireProduit::SetVariable(TNoeudXml ANoeud, std::string_view ANom, std::string_view AValeur,
                                        TypeHttpVariable AType) {
  TNoeudXml noeud;
  TypeHttpVariable type{};
  if (!GetNoeud(noeud, ANoeud, ANom) || !GetType(ANoeud, ANom, type) || type != AType) return true;
  noeud.SetTexte(THttpChaine::SupprimerCaracteresInterditsXml(AValeur));
  return false;
}

TNoeudXml TXmlUtilitaireProduit::CreerBoolean(TNoeudXml APere, std::string_view ANom, bool AValeur) {
  return CreerVariable(APere, ANom, true, THttpChaine::BooleanToString(AValeur), TypeHttpBoolean);
}
TNoeudXml TXmlUtilitaireProduit::CreerInteger(TNoeudXml APere, std::string_view ANom, int32_t AValeur) {
  return CreerVariable(APere, ANom, true, std::to_string(AValeur), TypeHttpInteger);
}
TNoeudXml TXmlUtilitaireProduit::CreerDouble(TNoeudXml APere, std::string_view ANom, double AValeur) {
  return CreerVariable(APere, ANom, true, THttpChaine::DoubleToString(AValeur), TypeHttpDouble);
}
TNoeudXml TXmlUtilitaireProduit::CreerColor(TNoeudXml APere, std::string_view ANom, TColor AValeur) {
  return CreerVariable(APere, ANom, true, THttpChaine::TColorToString(AValeur), TypeHttpColor);
}
TNoeudXml TXmlUtilitaireProduit::CreerDateTime(TNoeudXml APere, std::string_view ANom, TDateTime AValeur,
                                               bool AAvecHeure) {
  return CreerVariable(APere, ANom, true, THttpChaine::TDateTimeToString(AValeur, AAvecHeure), TypeHttpDateTime);
}
TNoeudXml TXmlUtilitaireProduit::CreerDomaine(TNoeudXml APere, std::string_view ANom, const TypeDomaine& AValeur) {
  return CreerVariable(APere, ANom, true, THttpChaine::TypeDomaineToString(AValeur), TypeHttpDomaine);
}
TNoeudXml TXmlUtilitaireProduit::CreerEnsembleCardinal(TNoeudXml APere, std::string_view ANom,
                                                       const TypeEnsembleCardinal& AValeur) {
  return CreerVariable(APere, ANom, true, THttpChaine::EnsembleCardinalToString(AValeur), TypeHttpEnsembleCardinal);
}
TNoeudXml TXmlUtilitaireProduit::CreerHtml(TNoeudXml APere, std::string_view ANom, std::string_view AValeur) {
  return CreerVariable(APere, ANom, true, AValeur, TypeHttpHtml);
}
TNoeudXml TXmlUtilitaireProduit::CreerArrondi(TNoeudXml APere, std::string_view ANom, TypeArrondi AValeur) {
  return CreerVariable(APere, ANom, true, THttpChaine::TypeArrondiToString(AValeur), TypeHttpArrondi);
}

TNoeudXml TXmlUtilitaireProduit::CreerEnsemble(TNoeudXml APere, std::string_view ANom,
                                               const TypeEnsemble1a80& AValeur) {
  return CreerVariable(APere, ANom, true, THttpChaine::TypeEnsembleToString(AValeur), TypeHttpEnsemble);
}
TNoeudXml TXmlUtilitaireProduit::CreerSetOf(TNoeudXml APere, std::string_view ANom, uint32_t AValeur) {
  return CreerVariable(APere, ANom, true, std::to_string(AValeur), TypeHttpSetOf);
}
TNoeudXml TXmlUtilitaireProduit::CreerNote(TNoeudXml APere, std::string_view ANom, TypeNote AValeur) const {
  return CreerVariable(APere, ANom, true, THttpChaineNote::TypeNoteToString(FRequetesVisuCalculMoyenne, AValeur),
                       TypeHttpNote);
}
TNoeudXml TXmlUtilitaireProduit::CreerLongNote(TNoeudXml APere, std::string_view ANom, TypeLongNote AValeur) const {
  return CreerVariable(APere, ANom, true, THttpChaineNote::TypeLongNoteToString(FRequetesVisuCalculMoyenne, AValeur),
                       TypeHttpLongNote);
}
TNoeudXml TXmlUtilitaireProduit::CreerDoubleNote(TNoeudXml APere, std::string_view ANom, double AValeur) {
  return CreerVariable(APere, ANom, true, THttpChaine::TypeDoubleNoteToString(AValeur), TypeHttpDoubleNote);
}

bool TXmlUtilitaireProduit::GetEnsemble(TNoeudXml ANoeud, std::string_view ANom, TypeEnsemble1a80& AValeur) {
  return LireType(ANoeud, ANom, TypeHttpEnsemble, AValeur,
                  [](const std::string& t) { return THttpChaine::StringToTypeEnsemble(t); });
}
bool TXmlUtilitaireProduit::GetSetOf(TNoeudXml ANoeud, std::string_view ANom, uint32_t& AValeur) {
  return LireType(ANoeud, ANom, TypeHttpSetOf, AValeur, [](const std::string& t) {
    uint32_t v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (erreur != std::errc() || fin != t.data() + t.size()) throw std::invalid_argument("ensemble");
    return v;
  });
}
bool TXmlUtilitaireProduit::GetNote(TNoeudXml ANoeud, std::string_view ANom, TypeNote& AValeur) const {
  AValeur = CodeNote(NoteMoyenneVide);
  std::string texte;
  if (!GetValeur(ANoeud, ANom, TypeHttpNote, texte)) return false;
  try {
    AValeur = THttpChaineNote::StringToTypeNote(FRequetesVisuCalculMoyenne, texte);
    return true;
  } catch (const std::exception&) {
    AValeur = CodeNote(NoteMoyenneVide);
    return false;
  }
}
bool TXmlUtilitaireProduit::GetLongNote(TNoeudXml ANoeud, std::string_view ANom, TypeLongNote& AValeur) const {
  AValeur = NoteMoyenneVide;
  std::string texte;
  if (!GetValeur(ANoeud, ANom, TypeHttpLongNote, texte)) return false;
  if (LireDecimalNote(texte, AValeur)) return true;
  try {
    // A special code's text (the empty text: no grade).
    const TypeNote code = THttpChaineNote::StringToTypeNote(FRequetesVisuCalculMoyenne, texte);
    if (EstValeurDeNote(code)) return false;
    AValeur = static_cast<int16_t>(code);
    return true;
  } catch (const std::exception&) {
    AValeur = NoteMoyenneVide;
    return false;
  }
}
bool TXmlUtilitaireProduit::GetDoubleNote(TNoeudXml ANoeud, std::string_view ANom, double& AValeur) {
  AValeur = 0;
  std::string texte;
  if (!GetValeur(ANoeud, ANom, TypeHttpDoubleNote, texte)) return false;
  if (texte.empty()) return true;
  if (LireDecimalNote(texte, AValeur)) return true;
  AValeur = 0;
  return false;
}

bool TXmlUtilitaireProduit::GetInteger(TNoeudXml ANoeud, std::string_view ANom, int32_t& AValeur) {
  return LireType(ANoeud, ANom, TypeHttpInteger, AValeur, [](const std::string& t) {
    int32_t v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (erreur != std::errc() || fin != t.data() + t.size()) throw std::invalid_argument("entier");
    return v;
  });
}
bool TXmlUtilitaireProduit::GetBoolean(TNoeudXml ANoeud, std::string_view ANom, bool& AValeur) {
  return LireType(ANoeud, ANom, TypeHttpBoolean, AValeur,
                  [](const std::string& t) { return THttpChaine::StringToBoolean(t); });
}
bool TXmlUtilitaireProduit::GetDouble(TNoeudXml ANoeud, std::string_view ANom, double& AValeur) {
  return LireType(ANoeud, ANom, TypeHttpDouble, AValeur,
                  [](const std::string& t) { return THttpChaine::StringToDouble(t); });
}
bool TXmlUtilitaireProduit::GetColor(TNoeudXml ANoeud, std::string_view ANom, TColor& AValeur) {
  return LireType(ANoeud, ANom, TypeHttpColor, AValeur,
                  [](const std::string& t) { return THttpChaine::StringToTColor(t); });
}
bool TXmlUtilitaireProduit::GetDateTime(TNoeudXml ANoeud, std::string_view ANom, TDateTime& AValeur, bool AAvecHeure) {
  return LireType(ANoeud, ANom, TypeHttpDateTime, AValeur,
                  [AAvecHeure](const std::string& t) { return THttpChaine::StringToTDateTime(t, AAvecHeure); });
}
bool TXmlUtilitaireProduit::GetDomaine(TNoeudXml ANoeud, std::string_view ANom, TypeDomaine& AValeur) {
  return LireType(ANoeud, ANom, TypeHttpDomaine, AValeur,
                  [](const std::string& t) { return THttpChaine::StringToTypeDomaine(t); });
}
bool TXmlUtilitaireProduit::GetEnsembleCardinal(TNoeudXml ANoeud, std::string_view ANom,
                                                TypeEnsembleCardinal& AValeur) {
  return LireType(ANoeud, ANom, TypeHttpEnsembleCardinal, AValeur, [](const std::string& t) {
    TypeEnsembleCardinal e;
    if (!THttpChaine::StringToEnsembleCardinal(t, e)) throw std::invalid_argument("ensemble");
    return e;
  });
}
bool TXmlUtilitaireProduit::GetHtml(TNoeudXml ANoeud, std::string_view ANom, std::string& AValeur, int32_t ATailleMax) {
  if (!GetValeur(ANoeud, ANom, TypeHttpHtml, AValeur)) return false;
  return EstTailleCorrecte(AValeur, ATailleMax, C_TailleMaxHtml);
}
bool TXmlUtilitaireProduit::GetArrondi(TNoeudXml ANoeud, std::string_view ANom, TypeArrondi& AValeur) {
  return LireType(ANoeud, ANom, TypeHttpArrondi, AValeur,
                  [](const std::string& t) { return THttpChaine::StringToTypeArrondi(t); });
}

TNoeudXml TXmlUtilitaireProduit::CreerVariable(TNoeudXml APere, std::string_view ANom, bool AvecType,
                                               std::string_view AValeur, TypeHttpVariable AType) {
  TNoeudXml noeud = CreerNoeudTexte(APere, ANom, AValeur);
  if (noeud && AvecType) noeud.SetAttribut("T", std::to_string(static_cast<int>(AType)));
  return noeud;
}

TNoeudXml TXmlUtilitaireProduit::CreerString(TNoeudXml APere, std::string_view ANom, std::string_view AValeur) {
  return CreerVariable(APere, ANom, true, AValeur, TypeHttpString);
}

TNoeudXml TXmlUtilitaireProduit::CreerCardinal(TNoeudXml APere, std::string_view ANom, uint32_t AValeur) {
  return CreerVariable(APere, ANom, true, std::to_string(AValeur), TypeHttpCardinal);
}

TNoeudXml TXmlUtilitaireProduit::CreerJSON(TNoeudXml APere, std::string_view ANom, std::string_view ATexteJSON) {
  return CreerVariable(APere, ANom, true, ATexteJSON, TypeHttpJSON);
}

TNoeudXml TXmlUtilitaireProduit::CreerJSON(TNoeudXml APere, std::string_view ANom, const TJSON& AJSON) {
  return CreerJSON(APere, ANom, std::string_view(AJSON.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

namespace {

// The "T" text as a type.
bool TypeDeTexte(std::string_view ATexte, TypeHttpVariable& AType) {
  uint32_t type = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), type);
  if (erreur != std::errc() || fin != ATexte.data() + ATexte.size() || type > TypeHttpChaineBrute) return false;
  AType = static_cast<TypeHttpVariable>(type);
  return true;
}

}  // namespace

bool TXmlUtilitaireProduit::GetType(TNoeudXml ANoeud, std::string_view ANom, TypeHttpVariable& AType) {
  std::string texte;
  return GetAttribut(texte, ANoeud, ANom, "T") && TypeDeTexte(texte, AType);
}

bool TXmlUtilitaireProduit::GetValeur(TNoeudXml ANoeud, std::string_view ANom, TypeHttpVariable AType,
                                      std::string& AValeur) {
  AValeur.clear();
  // The child found once, for its type and its text (an empty name: the node's own type, and no text).
  TNoeudXml noeud;
  std::string texte;
  if (!GetNoeud(noeud, ANoeud, ANom) || !GetAttribut(texte, noeud, {}, "T")) return false;
  TypeHttpVariable type{};
  if (!TypeDeTexte(texte, type) || type != AType) return true;
  if (!ANom.empty()) AValeur = NormaliserFinsDeLigne(noeud.Texte());
  return true;
}

bool TXmlUtilitaireProduit::GetString(TNoeudXml ANoeud, std::string_view ANom, std::string& AValeur,
                                      int32_t ATailleMax) {
  if (!GetValeur(ANoeud, ANom, TypeHttpString, AValeur)) return false;
  return EstTailleCorrecte(AValeur, ATailleMax, C_TailleMaxString);
}

bool TXmlUtilitaireProduit::GetCardinal(TNoeudXml ANoeud, std::string_view ANom, uint32_t& AValeur) {
  AValeur = 0;
  std::string texte;
  if (!GetValeur(ANoeud, ANom, TypeHttpCardinal, texte)) return false;
  if (texte.empty()) return true;
  uint32_t v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return false;
  AValeur = v;
  return true;
}

TJSONPtr TXmlUtilitaireProduit::GetJSON(TNoeudXml ANoeud, std::string_view ANom) {
  std::string texte;
  TypeHttpVariable type{};
  if (!GetType(ANoeud, ANom, type) || type != TypeHttpJSON) return nullptr;
  if (!GetValeur(ANoeud, ANom, TypeHttpJSON, texte)) return nullptr;
  return TJSONUtilitaire::Parse(texte);
}

bool TXmlUtilitaireZk::GetGenreEspace(TNoeudXml ANoeud, std::string_view ANom, TypeHttpEspace& AEspace) {
  AEspace = HttpEspace_Enseignants;
  std::string texte;
  uint32_t espace = 0;
  if (!GetAttribut(texte, ANoeud, ANom, "G")) return false;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), espace);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || espace > HttpMobile_Accueil) return false;
  AEspace = static_cast<TypeHttpEspace>(espace);
  return true;
}

}  // namespace korvo
