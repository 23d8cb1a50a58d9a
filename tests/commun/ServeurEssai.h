// The registry of a data server without its network, for the served-base tests: the interlocutor of kind 1
// serving the application services' list, an exclusive-mode state, the recent bases, optionally a double of the other
// subsystems' factories; the list of loaded bases with the served bases' instanciator.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DernieresBasesEssai.h"
#include "DossierTemporaire.h"
#include "EtatModeExclusifEssai.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "bases/ListeNetBases.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/ChargementProxiesBaseServeur.h"
#include "serveur/FabriquesBaseServie.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/InterlocuteurDiffusionTCP.h"

namespace korvo::tests {

// One double for the five factories: each call is written down in order.
class TFabriquesEssai : public TObjetInterfacable,
                        public virtual IFabriqueProgressionBaseServie,
                        public virtual IFabriqueVerificationBaseServie,
                        public virtual IFabriqueTachesBaseServie,
                        public virtual IFabriqueServiceClientWeb {
  KORVO_CLASSE(TFabriquesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueProgressionBaseServie, IFabriqueVerificationBaseServie,
                   IFabriqueTachesBaseServie, IFabriqueServiceClientWeb)
 public:
  TFabriquesEssai() : TObjetInterfacable(true) {}
  TRef<IInterface> CreerInstanciateurProgression() override {
    Appels.push_back("progression");
    return TRef<IInterface>(static_cast<IFabriqueProgressionBaseServie*>(this));
  }
  TRef<IVerificateurNetBase> CreerVerificateur(TBaseXiZK&) override {
    Appels.push_back("verificateur");
    return nullptr;
  }
  std::unique_ptr<TListePatcheursNetBase> CreerPatcheurs(TBaseXiZK&, bool) override {
    Appels.push_back("patcheurs");
    return nullptr;
  }
  void CreerTachesClotureAutomatique(TNetBase*, TBaseXiZK&) override { Appels.push_back("cloture"); }
  void CreerTachesAuto(TNetBase*, TBaseXiZK&, TRef<IInterface> progression) override {
    Appels.push_back(progression ? "taches+progression" : "taches");
  }
  void CreerServiceSaisieWeb(TListeProxiesServicesInvocables*, TNetBase*, TBaseXiZK&) override {
    Appels.push_back("web");
  }
  void CreerServiceTests(TListeProxiesServicesInvocables*, TNetBase*, TBaseXiZK&) override {
    Appels.push_back("tests");
  }
  std::vector<std::string> Appels;
};

inline const std::vector<TGUID>& GuidsFabriques() {
  static const std::vector<TGUID> guids{IFabriqueProgressionBaseServie::IID, IFabriqueVerificationBaseServie::IID,
                                        IFabriqueTachesBaseServie::IID, IFabriqueServiceClientWeb::IID};
  return guids;
}

// The registry of a data server without its network: the interlocutor of kind 1 serving the application services'
// list, an exclusive-mode state, the recent bases; the list of loaded bases with the served bases' instanciator.
struct TServeurEssai {
  DossierTemporaire Dossier;
  TGestionnaireInvocateursMultiples App;
  TListeProxiesServicesApplicatifServeur Applicatifs;
  TRef<TGestionnaireInterlocuteurs> Interlocuteurs{CreerRef<TGestionnaireInterlocuteurs>(true)};
  TRef<TEtatModeExclusifEssai> ModeExclusif{CreerRef<TEtatModeExclusifEssai>()};
  TRef<TDernieresBasesEssai> Dernieres{CreerRef<TDernieresBasesEssai>()};
  TRef<TFabriquesEssai> Fabriques;
  TRef<TInstanciateurBaseServeur> Instanciateur;
  TRef<TListeNetBases> Liste;

  // `reseau`: the server the interlocutor of kind 1 sends through (nil: none).
  explicit TServeurEssai(bool avecFabriques = false, ICommuniquantReseau* reseau = nullptr) {
    ModeExclusif->Actif = false;
    Interlocuteurs->Inscrire(kInterlocuteurDiffusionTCP,
                             TRef<IInterlocuteur>(CreerRef<TInterlocuteurDiffusionTCP>(reseau, &Applicatifs)).get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Interlocuteurs.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, ModeExclusif.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionDernieresBasesOuvertes::IID, Dernieres.get());
    if (avecFabriques) {
      Fabriques = TRef<TFabriquesEssai>(CreerRef<TFabriquesEssai>());
      for (const TGUID& guid : GuidsFabriques())
        TSingletonDictionnaireExtensions::AjouterExtension(guid, Fabriques.get());
    }
    Instanciateur = TRef<TInstanciateurBaseServeur>(CreerRef<TInstanciateurBaseServeur>(App));
    Liste = TRef<TListeNetBases>(CreerRef<TListeNetBases>(4, Instanciateur.get()));
  }
  ~TServeurEssai() {
    Liste->DechargerToutesLesBases();
    if (Fabriques)
      for (const TGUID& guid : GuidsFabriques()) TSingletonDictionnaireExtensions::SupprimerExtension(guid);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDernieresBasesOuvertes::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    Interlocuteurs->Liberer();
  }
  TBaseXiZK* Xi(int32_t rang) { return dynamic_cast<TBaseXiZK*>(Liste->BaseXiDuRang(rang)); }
  // Whether the network serves this list.
  static bool Servie(const TListeProxiesServicesInvocables* liste) {
    return liste && TTableListesProxies::Trouver(liste->IdentifiantReseau()) == liste;
  }
  // A planning base file in the temporary folder.
  std::string FichierPlanning(const std::string& nom) {
    const std::string chemin = (Dossier / nom).string();
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Fichier", TRef<IGestionUtilisateurConnecte>());
    TNetBaseZK net(xi.get());
    EXPECT_FALSE(net.Creer(chemin));
    net.FermerBase(false);
    return chemin;
  }
};

}  // namespace korvo::tests
