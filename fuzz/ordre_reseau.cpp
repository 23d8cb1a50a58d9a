// ORDRE bodies read from arbitrary bytes: an order received by a server or by a client (read, checked, executed
// and answered: the test orders, remote invocations, notifications, exceptions sent as requests), and the answers
// of a pending request (its answer part, a TOrdreDeclencherException with the exception it carries, a refusal),
// and the outputs of a proxy manager's RecupererProxies as the calling side reads them (proxy arrays, the annex-data
// manager). The first byte picks the case (0x80 and up: the proxy outputs).
#include <cstddef>
#include <cstdint>
#include <span>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "Librairies/ReseauKorvo/ServicesEssai.h"
#include "bases/Bases.h"
#include "platform/BoucleEvenements.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"

namespace {

struct TCanaux {
  uint32_t DernierId = 0;
  korvo::TCanalOrdres Serveur{
      korvo::SO_VersServeur,
      [](uint32_t, const korvo::TypeEnteteEnregistrement&, std::span<const uint8_t>) { return true; },
      [](uint32_t, const std::string&, bool) {}};
  korvo::TCanalOrdres Client{korvo::SO_VersClient,
                             [this](uint32_t, const korvo::TypeEnteteEnregistrement& entete, std::span<const uint8_t>) {
                               DernierId = entete.IdRequete;
                               return true;
                             },
                             [](uint32_t, const std::string&, bool) {}};
};

TCanaux& Canaux() {
  static TCanaux canaux;
  return canaux;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::InitialiserBases();
  korvo::InitialiserOrdresEssai();
  korvo::InitialiserInvocationService();
  korvo::InitialiserProxiesDistants();
  korvo::DeclarerProxyGenerique<korvo::IServiceEssai>();
  Canaux();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 2) return 0;
  TCanaux& canaux = Canaux();
  const uint8_t choix = donnees[0] >= 0x80 ? 4 : donnees[0] % 4;
  std::span<const uint8_t> corps(donnees + 1, taille - 1);
  switch (choix) {
    case 4: {
      TAppelServiceInvocable appel(
          *InfoServiceInvocable<IServiceGestionProxies>()->GetInfoMethodeDeNom("RecupererProxies"));
      TMemoryStream flux;
      flux.WriteBuffer(corps.data(), static_cast<int64_t>(corps.size()));
      flux.SetPosition(0);
      TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
      f->SetAvecExceptions(true);
      try {
        appel.LireSorties(f.get());
      } catch (const Exception&) {
      }
      return 0;
    }
    case 0:
    case 1:
      canaux.Serveur.Recevoir(1, {OT_Ordre, choix == 0 ? GEN_Requete : GEN_Commande, 1, 0}, corps);
      break;
    case 2: {
      // An answer of each kind to a pending request.
      const auto genre = static_cast<TypeGenreEnregistrement>(GEN_Reponse + corps[0] % 3);
      TProprio<TPremierOrdre> ordre(Creer<TPremierOrdre>());
      canaux.Client.Envoyer(0, *ordre, true, 0);
      canaux.Client.Recevoir(0, {OT_Ordre, genre, canaux.DernierId, 0}, corps.subspan(1));
      canaux.Client.ConnexionFermee(0);
      break;
    }
    default:
      canaux.Client.Recevoir(0, {OT_Ordre, GEN_Commande, 0, 0}, corps);
      break;
  }
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
  return 0;
}
