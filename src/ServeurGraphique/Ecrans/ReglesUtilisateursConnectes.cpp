#include "ServeurGraphique/Ecrans/ReglesUtilisateursConnectes.h"

#include <algorithm>
#include <cmath>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"

namespace korvo {

namespace {

using TLigne = TypeAffUtilisateurConnecte;

bool EstUdp(const TLigne& l) { return l.Protocole == static_cast<uint8_t>(TypeDefinitionProtocole::UDP); }
bool EstConnecte(const TLigne& l) { return l.Statut < DemandeModif; }
std::string Retrait(const TLigne& l) { return LigneRelayee(l) ? "  " : ""; }

}  // namespace

std::string IdentiteUtilisateurConnecte(const TLigne& ALigne, const std::string& ANomCourt) {
  if (ALigne.GenreClient == GP_Relais) return LireChaine(UtilisateursConnectes_RS_Relais);
  if (ALigne.GenreClient == GP_ServeurHttp) return ANomCourt + ".net";
  return ALigne.StrIdentite;
}

bool LigneRelayee(const TLigne& ALigne) { return ALigne.IdentConnexionParent != ALigne.IdentConnexion; }

std::string TexteNomUtilisateur(const TLigne& ALigne, const std::string& ANomCourt, int32_t ANombreEnfants) {
  if (ALigne.GenreClient == GP_Relais) {
    if (ANombreEnfants <= 0) return Retrait(ALigne) + LireChaine(UtilisateursConnectes_RS_RelaisAucune);
    if (ANombreEnfants == 1) return Retrait(ALigne) + LireChaine(UtilisateursConnectes_RS_RelaisUne);
    return Retrait(ALigne) + Format(UtilisateursConnectes_RS_RelaisPlusieurs, {ANombreEnfants});
  }
  const std::string identite = IdentiteUtilisateurConnecte(ALigne, ANomCourt);
  return Retrait(ALigne) + (identite.empty() ? LireChaine(UtilisateursConnectes_RS_NonDisponible) : identite);
}

std::string TexteBaseUtilisateur(const TLigne& ALigne) {
  if (EstUdp(ALigne) || ALigne.GenreClient == GP_Relais) return "-";
  if (ALigne.StrBase.empty()) return LireChaine(UtilisateursConnectes_RS_NonDisponible);
  switch (ALigne.GenreBaseDemandee) {
    case GBD_BaseAnneePrecedente:
      return Format(UtilisateursConnectes_RS_Annee, {ALigne.StrBase});
    case GBD_BaseArchive:
      return Format(UtilisateursConnectes_RS_Archive, {ALigne.StrBase});
    case GBD_BaseSauvegarde:
      return Format(UtilisateursConnectes_RS_Sauvegarde, {ALigne.StrBase});
    default:
      return ALigne.StrBase;
  }
}

std::string TexteModeUtilisateur(const TLigne& ALigne) {
  if (EstUdp(ALigne) || ALigne.GenreClient == GP_ServeurHttp || ALigne.GenreClient == GP_Relais) return "-";
  switch (ALigne.GenreUtilisateur) {
    case 0:
      return LireChaine(UtilisateursConnectes_RS_Administratif);
    case 1:
      return LireChaine(UtilisateursConnectes_RS_Enseignant);
    case 2:
      return LireChaine(UtilisateursConnectes_RS_VieScolaire);
    default:
      return {};
  }
}

double FractionChargement(const TLigne& ALigne) {
  if (EstUdp(ALigne) || ALigne.GenreClient == GP_ServeurHttp || ALigne.GenreClient == GP_Relais) return -1;
  if (ALigne.TailleTotale <= 0 || ALigne.TailleRecu >= ALigne.TailleTotale || !EstConnecte(ALigne)) return -1;
  return ALigne.TailleRecu <= 0 ? 0.0 : static_cast<double>(ALigne.TailleRecu) / ALigne.TailleTotale;
}

std::string TexteEtatConnexion(const TLigne& ALigne, bool AServeurModeExclusif) {
  if (EstUdp(ALigne)) return LireChaine(UtilisateursConnectes_RS_ChoixBase);
  std::string texte;
  if (ALigne.GenreClient == GP_ServeurHttp || ALigne.GenreClient == GP_Relais)
    texte = LireChaine(UtilisateursConnectes_RS_Connecte);
  else if (FractionChargement(ALigne) >= 0)
    texte = LireChaine(UtilisateursConnectes_RS_Chargement);
  else if (ALigne.ModeExclusif)
    texte = LireChaine(UtilisateursConnectes_RS_Exclusif);
  else if (AServeurModeExclusif && (ALigne.Statut == AutoriseModif || ALigne.Statut == AutoriseModifRestreinte))
    texte = LireChaine(UtilisateursConnectes_RS_ConsultationTemporaire);
  else
    texte = TexteStatutConnexion(static_cast<TypeStatutConnection>(ALigne.Statut));
  return Retrait(ALigne) + texte;
}

std::string TexteDureeConnexion(const TLigne& ALigne, TDateTime AMaintenant) {
  if (ALigne.HeureConnexion == TDateTime{}) return "-";
  if (!EstConnecte(ALigne)) return {};
  const double duree = std::max(0.0, static_cast<double>(AMaintenant - ALigne.HeureConnexion));
  const int32_t jours = static_cast<int32_t>(std::floor(duree));
  const int64_t secondes = std::llround((duree - jours) * 86400.0);
  std::string texte;
  if (jours == 1)
    texte = Format(UtilisateursConnectes_RS_Jour, {jours});
  else if (jours > 1)
    texte = Format(UtilisateursConnectes_RS_Jours, {jours});
  const int64_t s = std::min<int64_t>(secondes, 86399);
  return texte + Format("%.2d:%.2d:%.2d", {s / 3600, (s / 60) % 60, s % 60});
}

std::string HintModeUtilisateur(const TLigne& ALigne) {
  if (ALigne.Version.empty()) return {};
  std::string numeros;
  for (uint8_t n : ALigne.Version) numeros += (numeros.empty() ? "" : ".") + std::to_string(n);
  return Format(UtilisateursConnectes_RS_HintVersion, {numeros});
}

std::string HintEtatConnexion(const TLigne& ALigne) {
  return ALigne.ModeExclusifVerrouille ? LireChaine(UtilisateursConnectes_RS_HintVerrou) : std::string();
}

bool PeutDeconnecter(const TLigne& ALigne, bool AAutorisee, uint32_t AConnexionPropre) {
  return AAutorisee && !EstUdp(ALigne) && (AConnexionPropre == 0 || ALigne.IdentConnexion != AConnexionPropre) &&
         EstConnecte(ALigne);
}

std::string ConfirmationDeconnexion(const std::vector<TLigne>& ASelection, bool AAutorisee, uint32_t AConnexionPropre,
                                    const std::string& ANomCourt) {
  if (ASelection.empty()) return {};
  if (ASelection.size() > 1) return LireChaine(UtilisateursConnectes_RS_ConfirmerPlusieurs);
  const TLigne& l = ASelection.front();
  if (!PeutDeconnecter(l, AAutorisee, AConnexionPropre)) return {};
  switch (l.GenreClient) {
    case GP_Client:
      return LireChaine(UtilisateursConnectes_RS_ConfirmerUtilisateur) + " '" +
             IdentiteUtilisateurConnecte(l, ANomCourt) + "' ?";
    case GP_ServeurHttp:
      return LireChaine(UtilisateursConnectes_RS_ConfirmerHttp);
    case GP_Relais:
      return LireChaine(UtilisateursConnectes_RS_ConfirmerRelais);
    case GP_ServiceWeb:
      return LireChaine(UtilisateursConnectes_RS_ConfirmerServiceWeb);
    default:
      return {};
  }
}

std::vector<uint32_t> ConnexionsADeconnecter(const std::vector<TLigne>& ASelection, bool AAutorisee,
                                             uint32_t AConnexionPropre) {
  std::vector<uint32_t> connexions;
  for (auto it = ASelection.rbegin(); it != ASelection.rend(); ++it)
    if (PeutDeconnecter(*it, AAutorisee, AConnexionPropre)) connexions.push_back(it->IdentConnexion);
  return connexions;
}

TElementMenuDeconnexion ElementMenuDeconnexion(const std::vector<TLigne>& ASelection, uint32_t AConnexionPropre,
                                               const std::string& ANomCourt) {
  if (ASelection.size() != 1) return {LireChaine(UtilisateursConnectes_RS_DeconnecterPlusieurs), !ASelection.empty()};
  const TLigne& l = ASelection.front();
  std::string libelle = LireChaine(UtilisateursConnectes_RS_Deconnecter);
  if (l.GenreClient == GP_Relais)
    libelle += LireChaine(UtilisateursConnectes_RS_DeconnecterLe);
  else if (l.GenreClient != GP_ServeurHttp)
    libelle += LireChaine(UtilisateursConnectes_RS_DeconnecterUtilisateur);
  libelle += IdentiteUtilisateurConnecte(l, ANomCourt);
  return {libelle, !EstUdp(l) && (AConnexionPropre == 0 || l.IdentConnexion != AConnexionPropre)};
}

bool MessageUtilisateursValide(const std::string& ATexte) {
  if (ATexte.empty()) return false;
  int32_t caracteres = 0;
  for (unsigned char c : ATexte) {
    if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') return false;
    if (c == 0x7F) return false;
    if ((c & 0xC0) != 0x80) ++caracteres;  // not a UTF-8 continuation byte
  }
  return caracteres <= kLongueurMaxMessageUtilisateurs;
}

}  // namespace korvo
