#include "CommunProduits/ArchivagesEtSauvegardes/TachesBaseServie.h"

#include <filesystem>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/services/ServicesParametresCP.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

TSauvegardeAutomatiqueBase::TSauvegardeAutomatiqueBase(TBaseXi& baseXi, TNetBase* netBase,
                                                       TParametresCPSauvegarde* parametres, IServeur* serveur,
                                                       IControleurEtatApplication* controleur)
    : FTache(Creer<TTacheSauvegardeZK>(nullptr, serveur, netBase, &baseXi, parametres)),
      FSauvegarde(Creer<TSauvegardeBaseCP>(FTache.get())),
      FControleur(controleur) {
  if (FControleur) FControleur->AjouterControle(FTache.get());
  Abonner(netBase ? netBase->InvocateurEvenementNetBase() : nullptr);
}

TSauvegardeAutomatiqueBase::~TSauvegardeAutomatiqueBase() {
  if (FControleur) FControleur->RetirerControle(FTache.get());
  FSauvegarde.reset();
  FTache.reset();
}

void TSauvegardeAutomatiqueBase::SurEvenementBase(TNetBase*, TypeEvenementNetBase evenement) {
  if (evenement == evt_FinLectureBase)
    FTache->AppliquerParametres();
  else if (evenement == evt_DestructionBase)
    FTache->OublierBase();
}

TArchivageAutomatiqueBase::TArchivageAutomatiqueBase(TBaseXi& baseXi, TNetBase* netBase,
                                                     TParametresCPArchivage* parametres, IServeur* serveur,
                                                     IControleurEtatApplication* controleur)
    : FTache(Creer<TTacheArchivageZK>(nullptr, serveur, netBase, parametres, &baseXi.Publisher())),
      FArchivage(CreerRef<TArchivageBaseZK>(FTache.get())),
      FControleur(controleur) {
  TBaseXi* xi = &baseXi;
  FTache->EnregistrerParametres = [xi, parametres](const TypeParametresArchivage& p) {
    TListeProxiesServicesInvocables* liste = xi->ListeProxies();
    TRef<IServiceArchivage> service;
    if (liste && liste->ProxyRecense(IServiceArchivage::IID)) service = liste->GetService<IServiceArchivage>();
    if (!service) {
      parametres->SetDateProchainArchivage(p.DateProchainArchivage);
      return;
    }
    service->ModifierParametres(false, p.ArchivageActif, p.OptionsArchivage, p.HeureArchivage, p.NombreArchivesMax,
                                p.RepertoireArchivage, p.DateProchainArchivage, p.AvecPhoto, p.AvecDocJoint,
                                p.AvecLettreType);
  };
  if (FControleur) FControleur->AjouterControle(FTache.get());
  Abonner(netBase ? netBase->InvocateurEvenementNetBase() : nullptr);
}

TArchivageAutomatiqueBase::~TArchivageAutomatiqueBase() {
  if (FControleur) FControleur->RetirerControle(FTache.get());
  FArchivage->Detacher();
  FArchivage = nullptr;
  FTache.reset();
}

void TArchivageAutomatiqueBase::SurEvenementBase(TNetBase*, TypeEvenementNetBase evenement) {
  if (evenement == evt_FinLectureBase) {
    const std::string repertoire = FTache->GetParametres()->GetRepertoireArchivage();
    std::error_code ec;
    if (!repertoire.empty()) std::filesystem::create_directories(repertoire, ec);
    FTache->AppliquerParametres();
  } else if (evenement == evt_DestructionBase) {
    FTache->OublierBase();
  }
}

void TFabriqueTachesBaseServie::CreerTachesClotureAutomatique(TNetBase*, TBaseXiZK&) {}

void TFabriqueTachesBaseServie::CreerTachesAuto(TNetBase* netBase, TBaseXiZK& baseXi, TRef<IInterface>) {
  // The published base only (rank 0): the others are opened beside it and never served.
  if (!netBase || netBase->GetRang() != 0) return;
  if (baseXi.ParametresSauvegarde)
    InstallerDansBase<TSauvegardeAutomatiqueBase>(baseXi, netBase, baseXi.ParametresSauvegarde,
                                                  GetInterfaceServeur().get(), GetControleurEtatApplication().get());
  if (baseXi.ParametresArchivage)
    InstallerDansBase<TArchivageAutomatiqueBase>(baseXi, netBase, baseXi.ParametresArchivage,
                                                 GetInterfaceServeur().get(), GetControleurEtatApplication().get());
}

}  // namespace korvo
