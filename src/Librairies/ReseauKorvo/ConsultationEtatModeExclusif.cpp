#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"

#include <map>
#include <set>

#include "Librairies/ReseauKorvo/InvocationService.h"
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

namespace {
std::map<std::string, uint32_t, std::less<>>& OptionsDeclarees() {
  static std::map<std::string, uint32_t, std::less<>> options;
  return options;
}

uint32_t OptionsDeLaMethode(const TOrdreInvocationService& appel) {
  constexpr uint32_t controle = kOptionModeExclusifControle;
  TListeProxiesServicesInvocables* liste = TTableListesProxies::Trouver(appel.IdentifiantListe);
  if (!liste || !liste->ProxyRecense(appel.Service)) return controle;
  TRef<IAvecInfoServiceInvocable> avec = Supports<IAvecInfoServiceInvocable>(liste->GetProxy(appel.Service));
  TRef<IInfoServiceInvocable> info = avec ? avec->GetInfoServiceInvocable() : nullptr;
  TInfoMethodeServiceInvocable* methode = info ? info->GetInfoMethodeDIndice(appel.Methode) : nullptr;
  if (!methode) return controle;
  return controle | (static_cast<uint32_t>(methode->FAutorisationsSpeciales) &
                     (kOptionModeExclusifAutres | kOptionModeExclusifDetenteur));
}
}  // namespace

void DeclarerOptionsModeExclusif(const std::string& nomClasse, uint32_t options) {
  plateforme::VerifierThreadPrincipal("DeclarerOptionsModeExclusif");
  OptionsDeclarees()[nomClasse] = options;
}

uint32_t OptionsModeExclusifDeclarees(const TOrdreReseau& ordre) {
  if (const auto* appel = dynamic_cast<const TOrdreInvocationService*>(&ordre)) return OptionsDeLaMethode(*appel);
  const std::string nom(ordre.NomClasse());
  if (EstExempteDuModeExclusif(nom)) return 0;
  const auto& declarees = OptionsDeclarees();
  if (auto it = declarees.find(nom); it != declarees.end()) return it->second;
  return kOptionModeExclusifControle | kOptionModeExclusifDetenteur;
}

}  // namespace korvo
