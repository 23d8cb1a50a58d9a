// The exclusive-mode orders read from arbitrary bytes: received by the data server (requests and commands, with its
// exclusive-mode state registered), received by a client (the two notifications, run on that same state), and the
// answers of the two requests. The first byte picks the case.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "bases/Bases.h"
#include "platform/BoucleEvenements.h"
#include "serialisation/BinaryFormatter.h"
#include "serveur/GestionEtatModeExclusif.h"
#include "serveur/OrdresModeExclusif.h"

namespace {

struct TBanc {
  korvo::TGestionnaireInvocateursMultiples Evenements;
  korvo::TProprio<korvo::TKvServeurDonnees> Serveur{korvo::Creer<korvo::TKvServeurDonnees>()};
  korvo::TRef<korvo::TGestionEtatModeExclusifServeur> Etat{korvo::CreerRef<korvo::TGestionEtatModeExclusifServeur>(
      Evenements, std::vector<std::unique_ptr<korvo::TAbonneChangementModeExclusif>>{}, *Serveur)};
  korvo::TCanalOrdres CoteServeur{
      korvo::SO_VersServeur,
      [](uint32_t, const korvo::TypeEnteteEnregistrement&, std::span<const uint8_t>) { return true; },
      [](uint32_t, const std::string&, bool) {}};
  korvo::TCanalOrdres CoteClient{
      korvo::SO_VersClient,
      [](uint32_t, const korvo::TypeEnteteEnregistrement&, std::span<const uint8_t>) { return true; },
      [](uint32_t, const std::string&, bool) {}};
  TBanc() {
    korvo::TSingletonDictionnaireExtensions::AjouterExtensions(
        {korvo::IManipulationEtatModeExclusif::IID, korvo::IConsultationEtatModeExclusif::IID}, Etat.get());
  }
};

TBanc& Banc() {
  static TBanc banc;
  return banc;
}

template <class T>
void LireReponse(std::span<const uint8_t> corps) {
  using namespace korvo;
  TMemoryStream flux;
  flux.WriteBuffer(corps.data(), static_cast<int64_t>(corps.size()));
  flux.SetPosition(0);
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  f->SetAvecExceptions(true);
  auto ordre = CreerProprio<T>();
  try {
    ordre->DeserialiserReponse(f.get(), TFSModeReponse::Format());
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::InitialiserBases();
  korvo::InitialiserOrdresModeExclusif();
  Banc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 2) return 0;
  TBanc& banc = Banc();
  std::span<const uint8_t> corps(donnees + 1, taille - 1);
  switch (donnees[0] % 5) {
    case 0:
    case 1:
      banc.CoteServeur.Recevoir(1, {OT_Ordre, donnees[0] % 5 == 0 ? GEN_Requete : GEN_Commande, 1, 0}, corps);
      break;
    case 2:
      banc.CoteClient.Recevoir(0, {OT_Ordre, GEN_Commande, 0, 0}, corps);
      break;
    case 3:
      LireReponse<TDemanderModeExclusif>(corps);
      return 0;
    default:
      LireReponse<TLibererModeExclusif>(corps);
      return 0;
  }
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
  return 0;
}
