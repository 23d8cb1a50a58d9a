#include "planning/schema/ParametresCP_Sauvegarde.h"

#include "bases/GestionnaireRepertoire.h"
#include "planning/schema/DossiersParametres.h"

namespace korvo {

TParametresCPSauvegarde::TParametresCPSauvegarde() {
  FValeurs.SauvegardeActive = true;
  FValeurs.FrequenceSauvegarde = 24;
}

void TParametresCPSauvegarde::Reinitialiser() {
  TypeParametresSauvegarde v;
  v.SauvegardeActive = true;
  v.FrequenceSauvegarde = 24;
  v.RepertoireSauvegarde = RepertoireParDefaut();
  RemplacerValeurs(v);
}

std::string TParametresCPSauvegarde::RepertoireParDefaut() {
  return DossierParametresDeBase(this, CleRepertoireSauvegarde, "Sauvegardes_");
}

}  // namespace korvo
