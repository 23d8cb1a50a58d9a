#include "planning/schema/ParametresCP_Archivage.h"

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/GestionnaireRepertoire.h"
#include "planning/schema/DossiersParametres.h"

namespace korvo {

TParametresCPArchivage::TParametresCPArchivage() { ReinitialiserArchivage(false); }

void TParametresCPArchivage::ReinitialiserArchivage(bool ALendemainSiPasse) {
  TypeParametresArchivage v;
  v.ArchivageActif = true;
  v.OptionsArchivage = OptionArchivage(oaQuotidien);
  v.HeureArchivage = EncoderHeure(8, 0, 0, 0);
  v.NombreArchivesMax = 15;
  v.RepertoireArchivage = RepertoireParDefaut();
  const TDateTime maintenant = Maintenant();
  v.DateProchainArchivage = DatePart(maintenant) + v.HeureArchivage.Valeur();
  if (ALendemainSiPasse && v.DateProchainArchivage < maintenant) v.DateProchainArchivage = v.DateProchainArchivage + 1;
  RemplacerValeurs(v);
}

std::string TParametresCPArchivage::RepertoireParDefaut() {
  return DossierParametresDeBase(this, CleRepertoireArchivage, "Archives_");
}

}  // namespace korvo
