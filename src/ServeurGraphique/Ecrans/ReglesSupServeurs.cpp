#include "ServeurGraphique/Ecrans/ReglesSupServeurs.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"

namespace korvo {

namespace {

bool SurDisqueDistant(const std::string& AChemin) { return TKvPartition::EstDisqueDistant(PartieLecteur(AChemin)); }

}  // namespace

TMessageSupServeurs MessageRaccourci(int32_t AReponse) {
  switch (AReponse) {
    case 0:
      return {"", LireChaine(SupServeurs_RS_RaccourciCree)};
    case 1:
      return {"", LireChaine(SupServeurs_RS_RaccourciErreur)};
    case 2:
      return {"", LireChaine(SupServeurs_RS_RaccourciExistant)};
    default:
      return {LireChaine(SupServeurs_RS_TitreEchecRaccourci),
              LireChaine(SupServeurs_RS_CaracteresInterdits) + CaracteresInterditsRaccourci};
  }
}

std::string RefusServiceServeur(const TEtatServiceServeur& AEtat) {
  if (!AEtat.BaseChargee) return LireChaine(SupServeurs_RS_BaseNonChargee);
  if (AEtat.FichierBase.empty() || SurDisqueDistant(AEtat.FichierBase)) return LireChaine(SupServeurs_RS_BaseSurReseau);
  if ((AEtat.SauvegardeActive && SurDisqueDistant(AEtat.RepertoireSauvegarde)) ||
      (AEtat.ArchivageActif && SurDisqueDistant(AEtat.RepertoireArchivage)))
    return LireChaine(SupServeurs_RS_RepertoiresSurReseau);
  return {};
}

std::string NomPublicationParDefaut(TypeGenreServeurSecondaire AGenre) {
  return LireChaine(AGenre == GSS_ServeurHttp ? SupServeurs_RS_NomEditionClientWeb : SupServeurs_RS_NomServiceWeb);
}

std::string NomPublicationLibre(const std::string& ADefaut, const std::function<bool(const std::string&)>& AExiste) {
  std::string nom = ADefaut;
  for (int32_t n = 1; AExiste && AExiste(nom); ++n) nom = ADefaut + " (" + std::to_string(n) + ")";
  return nom;
}

std::string RacinePublication(TypeGenreServeurSecondaire AGenre) { return AGenre == GSS_ServeurHttp ? "zk" : "zksw"; }

std::string EchecCreationPublication(TypeGenreServeurSecondaire AGenre) {
  return LireChaine(AGenre == GSS_ServeurServiceWeb ? SupServeurs_RS_ServiceWebNonAjoute
                                                    : SupServeurs_RS_ClientWebNonAjoute);
}

TZoneMarque ZoneMarqueDeploiement(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight, int32_t ANiveau) {
  return {ALeft, ATop, std::clamp(ANiveau * 15, 0, std::max(0, AWidth)), AHeight};
}

}  // namespace korvo
