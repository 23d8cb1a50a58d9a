#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"

#include <set>

#include "bases/OrdreReseau.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

KORVO_RS(ConsultationEtatModeExclusif, Absente, "Erreur interne : Pas de gestionnaire d'état du mode exclusif");

bool TrouverConsultationEtatModeExclusif(TRef<IConsultationEtatModeExclusif>& consultation) {
  consultation = nullptr;
  TRef<IInterface> extension;
  if (!TSingletonDictionnaireExtensions::GetExtension(IConsultationEtatModeExclusif::IID, extension) || !extension)
    return false;
  consultation = Supports<IConsultationEtatModeExclusif>(extension);
  return static_cast<bool>(consultation);
}

TRef<IConsultationEtatModeExclusif> GetConsultationEtatModeExclusif() {
  TRef<IConsultationEtatModeExclusif> consultation;
  if (!TrouverConsultationEtatModeExclusif(consultation))
    throw Exception(LireChaine(ConsultationEtatModeExclusif_RS_Absente));
  return consultation;
}

bool AdmissionSelonModeExclusif(uint32_t identConnexion, uint32_t options) {
  if (!(options & kOptionModeExclusifControle)) return true;
  TRef<IConsultationEtatModeExclusif> etat;
  if (!TrouverConsultationEtatModeExclusif(etat) || !etat->EstEnModeExclusif()) return true;
  if (etat->ClientEnModeExclusif(identConnexion)) return (options & kOptionModeExclusifDetenteur) != 0;
  return (options & kOptionModeExclusifAutres) != 0;
}

namespace {
std::set<std::string, std::less<>>& ClassesExemptees() {
  static std::set<std::string, std::less<>> classes;
  return classes;
}
}  // namespace

void ExempterDuModeExclusif(const std::string& nomClasse) {
  plateforme::VerifierThreadPrincipal("ExempterDuModeExclusif");
  ClassesExemptees().insert(nomClasse);
}

bool EstExempteDuModeExclusif(const std::string& nomClasse) { return ClassesExemptees().contains(nomClasse); }

}  // namespace korvo
