#include "serveur/LienControleurServeurDonnees.h"

#include "bases/Utilisateurs/InstanciateurBaseUTI.h"
#include "platform/BoucleEvenements.h"
#include "serveur/BaseUtilisateursLocale.h"
#include "serveur/ModuleServeurDonneesZK.h"

namespace korvo {

TLienControleurServeurDonnees::TLienControleurServeurDonnees(const std::filesystem::path& fichierParametres,
                                                             TModuleServeurDonneesZK& module,
                                                             TGestionnaireInterlocuteurs& interlocuteurs)
    : FModule(module),
      FClient(CreerProprio<TKvClient>()),
      FCopie(Creer<TGestionBaseUtilisateurs>(
                 TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTICopie)))
                 .release()) {
  TParametresConnexionControleur parametres;
  parametres.Lire(fichierParametres);
  FClient->SetParametresConnexion(parametres);
  FClient->SetGestionCopie(FCopie.get());
  FClient->SetLoginAutomatique(true);
  InscrireLienControleur(*FClient, interlocuteurs);
  TKvServeurDonnees& serveur = module.Serveur();
  FJetons = TRef<TGestionJetonsControleur>(CreerRef<TGestionJetonsControleur>(FClient.get()));
  RelierJetonsAuServeur(*FJetons, serveur);
  serveur.Login().SetGestionJetons(TRef<IGestionJetons>(FJetons.get()));
}

TLienControleurServeurDonnees::~TLienControleurServeurDonnees() {
  FModule.SetClientControleur(nullptr);
  FModule.Serveur().Login().SetGestionJetons(nullptr);
  if (FEnregistree) EnregistrerBaseUtilisateurs(nullptr);
  TContexteDesactivation arret;
  FClient->Desactiver(arret);
  FJetons = nullptr;
  FClient.reset();
  FCopie->Decharger();
}

void TLienControleurServeurDonnees::Connecter(std::chrono::milliseconds delai) {
  TContexteActivation contexte;
  FClient->Activer(contexte);
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto limite = std::chrono::steady_clock::now() + delai;
  const auto tic = boucle.ProgrammerMinuterie(std::chrono::milliseconds(50), [] {});
  // Until the copy arrives, or the controller refuses the login (settings it does not know: no use waiting).
  const auto refuse = [this] { return FClient->ReponseLogin() && FClient->ReponseLogin()->Code != LoginOk; };
  while (FClient->CopiesRecues() == 0 && !refuse() && !boucle.Terminee() && std::chrono::steady_clock::now() < limite)
    boucle.AttendreUnMessage();
  boucle.AnnulerMinuterie(tic);
  if (FClient->CopiesRecues() == 0 && refuse())
    throw Exception(
        Format(LienControleurServeurDonnees_RS_LoginRefuse, {TexteResultatLogin(FClient->ReponseLogin()->Code)}));
  if (FClient->CopiesRecues() == 0)
    throw Exception(Format(LienControleurServeurDonnees_RS_CopieNonRecue,
                           {std::to_string(std::chrono::duration_cast<std::chrono::seconds>(delai).count())}));
  InscrireCopie();
  // Launched: the module reports the service from here on.
  FClient->ServeurDonneesLanceSansErreur(FCopie->GetBaseUtilisateurs()->NumeroServeurDonneesCourant());
}

bool TLienControleurServeurDonnees::InscrireCopie() {
  if (FEnregistree) return true;
  if (FClient->CopiesRecues() == 0) return false;
  // This data server is the copy's current one: its record carries the published name and the tokens.
  FCopie->GetBaseUtilisateurs()->SetIdentifiantServeurDonneesCourant(FClient->GetParametresConnexion().GUID);
  EnregistrerBaseUtilisateurs(FCopie.get());
  FEnregistree = true;
  FModule.SetClientControleur(FClient.get());
  return true;
}

}  // namespace korvo
