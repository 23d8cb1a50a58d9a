#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <limits>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

constexpr int32_t NombreChampsCAW1 = 16;

struct TNomAction {
  TypeGenreActionServiceWindows Action;
  const char* Nom;
};
constexpr std::array<TNomAction, 6> NomsActions{{
    {TypeGenreActionServiceWindows::GASW_Aucune, "GASW_Aucune"},
    {TypeGenreActionServiceWindows::GASW_Creation, "GASW_Creation"},
    {TypeGenreActionServiceWindows::GASW_Suppression, "GASW_Suppression"},
    {TypeGenreActionServiceWindows::GASW_SuppressionServicesWindowsKorvo, "GASW_SuppressionServicesWindowsKorvo"},
    {TypeGenreActionServiceWindows::GASW_Demarrage, "GASW_Demarrage"},
    {TypeGenreActionServiceWindows::GASW_Arret, "GASW_Arret"},
}};

// Hexadecimal digits of any length, no sign, no prefix; false on anything else or an overflow.
bool LireHexa(const std::string& texte, uint64_t& valeur) {
  if (texte.empty()) return false;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur, 16);
  return erreur == std::errc() && fin == texte.data() + texte.size();
}

}  // namespace

std::string NomGenreActionServiceWindows(TypeGenreActionServiceWindows AAction) {
  for (const auto& n : NomsActions)
    if (n.Action == AAction) return n.Nom;
  return {};
}

TypeGenreActionServiceWindows GenreActionServiceWindowsDepuisNom(std::string_view ANom) {
  for (const auto& n : NomsActions)
    if (ANom == n.Nom) return n.Action;
  return TypeGenreActionServiceWindows::GASW_Inconnue;
}

bool LireBooleenLigneRole(const std::string& AChamp) {
  if (EgalesSansCasse(AChamp, "True")) return true;
  if (EgalesSansCasse(AChamp, "False")) return false;
  int64_t valeur = 0;
  const char* debut = AChamp.data();
  const char* fin = debut + AChamp.size();
  if (debut != fin && *debut == '+') ++debut;
  const auto [arret, erreur] = std::from_chars(debut, fin, valeur);
  if (AChamp.empty() || erreur != std::errc() || arret != fin)
    throw EConvertError(Format(ParamConfigAdminWindows_RS_PasBooleen, {AChamp}));
  return valeur != 0;
}

void VerifierChampLigneRole(std::string_view ANomChamp, const std::string& AValeur) {
  if (AValeur.find('"') != std::string::npos)
    throw EArgumentException(Format(ParamConfigAdminWindows_RS_GuillemetInterdit, {ANomChamp}));
}

std::string EcrireParamConfigAdminWindows(const TypeParamConfigAdminWindows& AParam) {
  const auto& s = AParam.ServiceWindows;
  const std::pair<const char*, const std::string*> textes[] = {
      {"Titre", &AParam.Titre},
      {"DossierConfig", &AParam.DossierConfig},
      {"UrlAReserver", &AParam.UrlAReserver},
      {"FiltreReservations", &AParam.FiltreReservations},
      {"NomApplication", &s.NomApplication},
      {"Identifiant", &s.Identifiant},
      {"Titre", &s.Titre},
      {"Description", &s.Description},
      {"LigneDeCommande", &s.LigneDeCommande},
      {"Groupe", &s.Groupe},
      {"CritereTitre", &s.CritereTitre},
  };
  for (const auto& [nom, valeur] : textes) VerifierChampLigneRole(nom, *valeur);
  for (const auto& d : s.Dependances) VerifierChampLigneRole("Dependances", d);

  char affichages[3];
  std::snprintf(affichages, sizeof affichages, "%02X", static_cast<unsigned>(AParam.Affichages));
  std::string action = NomGenreActionServiceWindows(s.Action);
  if (action.empty()) action = NomGenreActionServiceWindows(TypeGenreActionServiceWindows::GASW_Aucune);
  const TTableauChaines champs{
      EnteteConfigAdminWindows,
      AParam.ModeSilencieux ? "-1" : "0",
      affichages,
      AParam.Titre,
      AParam.DossierConfig,
      AParam.UrlAReserver,
      AParam.FiltreReservations,
      action,
      s.NomApplication,
      s.Identifiant,
      s.Titre,
      s.Description,
      s.LigneDeCommande,
      s.Groupe,
      s.CritereTitre,
      JoindreAvecEchappement(s.Dependances, static_cast<int32_t>(s.Dependances.size()) - 1, u';', u'\\')};
  return JoindreAvecEchappement(champs, NombreChampsCAW1 - 1, u';', u'\\');
}

void LireParamConfigAdminWindows(std::string_view ALigne, TypeParamConfigAdminWindows& AParam) {
  const TTableauChaines champs = SeparerAvecEchappement(ALigne, u';', u'\\');
  if (champs.size() != NombreChampsCAW1 || champs[0] != EnteteConfigAdminWindows)
    throw EConvertError(ParamConfigAdminWindows_RS_ParametreIncorrect);
  TypeParamConfigAdminWindows p;
  p.ModeSilencieux = LireBooleenLigneRole(champs[1]);
  uint64_t affichages = 0;
  if (!LireHexa(champs[2], affichages)) throw EConvertError(Format(ParamConfigAdminWindows_RS_PasEntier, {champs[2]}));
  if (affichages > TousAffichagesConfigAdminWindows) throw EConvertError(ParamConfigAdminWindows_RS_ParametreIncorrect);
  p.Affichages = static_cast<TypeAffichagesConfigAdminWindows>(affichages);
  p.Titre = champs[3];
  p.DossierConfig = champs[4];
  p.UrlAReserver = champs[5];
  p.FiltreReservations = champs[6];
  auto& s = p.ServiceWindows;
  s.Action = GenreActionServiceWindowsDepuisNom(champs[7]);
  s.NomApplication = champs[8];
  s.Identifiant = champs[9];
  s.Titre = champs[10];
  s.Description = champs[11];
  s.LigneDeCommande = champs[12];
  s.Groupe = champs[13];
  s.CritereTitre = champs[14];
  s.Dependances = SeparerAvecEchappement(champs[15], u';', u'\\');
  AParam = std::move(p);
}

}  // namespace korvo
