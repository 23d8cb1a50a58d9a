#include "CommunProduits/ArchivagesEtSauvegardes/TachesAutoZK.h"

#include <filesystem>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/DossiersParametres.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/services/AccesServicesParametresCP.h"
#include "planning/services/ServicesParametresCP.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

namespace {

// The base's service through its accessor; nil when the base registers none (the block is then written directly).
template <class I>
TRef<I> ServiceLocal(TBaseXi& ABaseXi, TRef<I> (*AAccesseur)(const TListeProxiesServicesInvocables&)) {
  TListeProxiesServicesInvocables* liste = ABaseXi.ListeProxies();
  if (!liste || !liste->ProxyRecense(I::IID)) return nullptr;
  return AAccesseur(*liste);
}

void CreerDossier(const std::string& ADossier) {
  std::error_code ec;
  if (!ADossier.empty()) std::filesystem::create_directories(ADossier, ec);
}

}  // namespace

void EnregistrerParametresArchivage(TBaseXi& ABaseXi, TParametresCPArchivage& ABloc, const TypeParametresArchivage& p) {
  if (TRef<IServiceArchivage> service = ServiceLocal<IServiceArchivage>(ABaseXi, &GetServiceArchivage)) {
    service->ModifierParametres(false, p.ArchivageActif, p.OptionsArchivage, p.HeureArchivage, p.NombreArchivesMax,
                                p.RepertoireArchivage, p.DateProchainArchivage, p.AvecPhoto, p.AvecDocJoint,
                                p.AvecLettreType);
    return;
  }
  ABloc.SetArchivageActif(p.ArchivageActif);
  ABloc.SetOptionsArchivage(p.OptionsArchivage);
  ABloc.SetHeureArchivage(p.HeureArchivage);
  ABloc.SetNombreArchivesMax(p.NombreArchivesMax);
  ABloc.SetRepertoireArchivage(p.RepertoireArchivage);
  ABloc.SetDateProchainArchivage(p.DateProchainArchivage);
  ABloc.SetAvecPhoto(p.AvecPhoto);
  ABloc.SetAvecDocJoint(p.AvecDocJoint);
  ABloc.SetAvecLettreType(p.AvecLettreType);
}

void EnregistrerParametresSauvegarde(TBaseXi& ABaseXi, TParametresCPSauvegarde& ABloc,
                                     const TypeParametresSauvegarde& p) {
  if (TRef<IServiceSauvegarde> service = ServiceLocal<IServiceSauvegarde>(ABaseXi, &GetServiceSauvegarde)) {
    service->ModifierParametres(false, p.SauvegardeActive, p.FrequenceSauvegarde, p.RepertoireSauvegarde,
                                p.CompteurDerniereSauvegarde, p.DateDerniereSauvegarde);
    return;
  }
  ABloc.SetSauvegardeActive(p.SauvegardeActive);
  ABloc.SetFrequenceSauvegarde(p.FrequenceSauvegarde);
  ABloc.SetRepertoireSauvegarde(p.RepertoireSauvegarde);
  ABloc.SetCompteurDerniereSauvegarde(p.CompteurDerniereSauvegarde);
  ABloc.SetDateDerniereSauvegarde(p.DateDerniereSauvegarde);
}

TTachesAutoZK* TachesAutoDeBase(TBaseXi* ABaseXi) {
  return ABaseXi ? dynamic_cast<TTachesAutoZK*>(ABaseXi->GetObjet(TTachesAutoZK::ClasseStatique())) : nullptr;
}

TImplTachesAutoZK::TImplTachesAutoZK(IServeur* AServeur, IControleurEtatApplication* AControleur,
                                     IModeleSauvegardeArchivage* AModele, TNetBase* ABase, TBaseXiZK& ABaseXi)
    : FModele(AModele),
      FControleur(AControleur),
      FBase(ABase),
      FBaseXi(ABaseXi),
      FEvenements(ABase ? ABase->InvocateurEvenementNetBase() : nullptr) {
  FTacheSauvegarde = Creer<TTacheSauvegardeZK>(nullptr, AServeur, ABase, &ABaseXi, ABaseXi.ParametresSauvegarde);
  FSauvegarde = Creer<TSauvegardeBaseCP>(FTacheSauvegarde.get());
  FTacheArchivage =
      Creer<TTacheArchivageZK>(nullptr, AServeur, ABase, ABaseXi.ParametresArchivage, &ABaseXi.Publisher());
  TBaseXiZK* xi = &ABaseXi;
  FTacheArchivage->EnregistrerParametres = [xi](const TypeParametresArchivage& p) {
    if (xi->ParametresArchivage) EnregistrerParametresArchivage(*xi, *xi->ParametresArchivage, p);
  };
  FArchivage = CreerRef<TArchivageBaseZK>(FTacheArchivage.get());
  FCompactage = Creer<TTacheCompactage>(ABase, AServeur);
  for (TypeGenreRessourceImp genre : GenresICAL)
    FTachesICAL[genre] = Creer<TTacheExportAutoICAL>(ABaseXi, ABase, genre);
  for (size_t type = 0; type < NombreImportsAsciiAutomatiques; ++type)
    FTachesSQL[type] = Creer<TTacheImportAutoSQL>(ABaseXi, ABase, static_cast<TypeImportAsciiAutomatique>(type));
  for (size_t type = 0; type < NombreImportsAsciiAutomatiques; ++type)
    FTachesImportTexte[type] =
        Creer<TTacheImportAutoTexte>(ABaseXi, ABase, static_cast<TypeImportAsciiAutomatique>(type));
  for (size_t type = 0; type < NombreExportsAsciiAutomatiques; ++type)
    FTachesExportTexte[type] =
        Creer<TTacheExportAutoTexte>(ABaseXi, ABase, static_cast<TypeExportAsciiAutomatique>(type));
  if (FControleur) {
    FControleur->AjouterControle(FTacheSauvegarde.get());
    FControleur->AjouterControle(FTacheArchivage.get());
  }
  if (FEvenements)
    FEvenements->Ajouter(TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TImplTachesAutoZK::Recevoir));
}

TImplTachesAutoZK::~TImplTachesAutoZK() {
  Desabonner();
  if (FControleur) {
    FControleur->RetirerControle(FTacheSauvegarde.get());
    FControleur->RetirerControle(FTacheArchivage.get());
  }
  FBase = nullptr;
  FCompactage.reset();
  FSauvegarde.reset();
  FTacheSauvegarde.reset();
  FArchivage->Detacher();
  FArchivage = nullptr;
  FTacheArchivage.reset();
  for (auto& tache : FTachesICAL) tache.reset();
  for (auto& tache : FTachesSQL) tache.reset();
  for (auto& tache : FTachesImportTexte) tache.reset();
  for (auto& tache : FTachesExportTexte) tache.reset();
}

void TImplTachesAutoZK::Desabonner() {
  if (TRef<TInvocateurEvenementNetBase> evenements = std::exchange(FEvenements, nullptr))
    evenements->Enlever(TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TImplTachesAutoZK::Recevoir));
}

void TImplTachesAutoZK::Recevoir(TNetBase* ABase, TypeEvenementNetBase AEvenement) {
  if (AEvenement == evt_FinLectureDonnees) {
    if (ABase && !ABase->EstDansEtat(ENB_LectureDepuisFlux)) ApresLecture();
  } else if (AEvenement == evt_DestructionBase) {
    Desabonner();
    FBase = nullptr;
    FTacheSauvegarde->OublierBase();
    FTacheArchivage->OublierBase();
    FCompactage->OublierBase();
    for (auto& tache : FTachesICAL)
      if (tache) tache->OublierBase();
    for (auto& tache : FTachesSQL) tache->OublierBase();
    for (auto& tache : FTachesImportTexte) tache->OublierBase();
    for (auto& tache : FTachesExportTexte) tache->OublierBase();
  }
}

void TImplTachesAutoZK::AppliquerModele() {
  TParametresCPArchivage* archivage = FBaseXi.ParametresArchivage;
  TParametresCPSauvegarde* sauvegarde = FBaseXi.ParametresSauvegarde;
  if (archivage) {
    TypeParametresArchivage p = archivage->Valeurs();
    std::string dossier;
    FModele->GetParametresArchivage(p, dossier);
    p.RepertoireArchivage = DossierParametresDansRacine(archivage, dossier, "Archives_");
    EnregistrerParametresArchivage(FBaseXi, *archivage, p);
  }
  if (sauvegarde) {
    TypeParametresSauvegarde p = sauvegarde->Valeurs();
    TDateTime pointInitial;
    std::string dossier;
    FModele->GetParametresSauvegarde(p, pointInitial, dossier);
    p.RepertoireSauvegarde = DossierParametresDansRacine(sauvegarde, dossier, "Sauvegardes_");
    EnregistrerParametresSauvegarde(FBaseXi, *sauvegarde, p);
    FTacheSauvegarde->SetDecalageDebutJournee(pointInitial);
  }
}

void TImplTachesAutoZK::ApresLecture() {
  if (FModele && FModele->EstActif()) AppliquerModele();
  // The backup and the archive are active exactly while the server is in service and their settings are on.
  FTacheSauvegarde->AppliquerParametres();
  FTacheArchivage->AppliquerParametres();
  if (FBaseXi.ParametresArchivage) CreerDossier(FTacheArchivage->GetParametres()->GetRepertoireArchivage());
  if (FBaseXi.ParametresSauvegarde) CreerDossier(FTacheSauvegarde->RepertoireSauvegarde());
  for (auto& tache : FTachesICAL)
    if (tache) tache->AppliquerParametres(false);
  for (auto& tache : FTachesImportTexte) tache->AppliquerParametres(false);
  for (auto& tache : FTachesExportTexte) tache->AppliquerParametres(false);
}

void TImplTachesAutoZK::Verrouiller(bool AVerrouiller) {
  FTacheSauvegarde->Verrouiller(AVerrouiller);
  FTacheArchivage->Verrouiller(AVerrouiller);
}

void TImplTachesAutoZK::ExecuterEnAttente() {
  FTacheSauvegarde->ExecuterEnAttente();
  FTacheArchivage->ExecuterEnAttente();
}

void TImplTachesAutoZK::Desactiver() {
  FTacheSauvegarde->SetActive(false);
  FTacheArchivage->SetActive(false);
}

ITachePlanifiee* TImplTachesAutoZK::GetTacheExportICAL(TypeGenreRessourceImp AGenre) {
  return AGenre < NombreGenresICAL ? FTachesICAL[AGenre].get() : nullptr;
}

TTacheExportAutoICAL* TImplTachesAutoZK::TacheExportICAL(TypeGenreRessourceImp AGenre) {
  return AGenre < NombreGenresICAL ? FTachesICAL[AGenre].get() : nullptr;
}

TTacheImportAutoSQL* TImplTachesAutoZK::TacheImportSQL(TypeImportAsciiAutomatique AType) {
  return AType < NombreImportsAsciiAutomatiques ? FTachesSQL[AType].get() : nullptr;
}

TTacheImportAutoTexte* TImplTachesAutoZK::TacheImportTexte(TypeImportAsciiAutomatique AType) {
  return AType < NombreImportsAsciiAutomatiques ? FTachesImportTexte[AType].get() : nullptr;
}

TTacheExportAutoTexte* TImplTachesAutoZK::TacheExportTexte(TypeExportAsciiAutomatique AType) {
  return AType < NombreExportsAsciiAutomatiques ? FTachesExportTexte[AType].get() : nullptr;
}

void TImplTachesAutoZK::ArchiverManuellement() { FArchivage->ArchiverManuellement(); }

}  // namespace korvo
