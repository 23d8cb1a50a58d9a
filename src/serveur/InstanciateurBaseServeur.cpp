#include "serveur/InstanciateurBaseServeur.h"

#include <utility>

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/I_Serveur.h"
#include "bases/OrdreReseau.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "bases/ServiceFichierExterne.h"
#include "bases/moteur/CompactageNetBase.h"
#include "bases/moteur/ImplGestionSqueletteNetBase.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "planning/evaluation/CacheElevesEnCommun.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/requetes/EffectifCalcule.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/SerialisateurArticle.h"
#include "planning/stockage/NetBaseClientServeurZK.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "serialisation/Serialisation.h"
#include "serveur/DeclProxyNotification.h"
#include "serveur/FabriquesBaseServie.h"
#include "serveur/FournisseurFichiersExternes.h"
#include "serveur/GestionnaireResultatVerrouillageFichierServeur.h"
#include "serveur/ImplDebugNetBase.h"
#include "serveur/ImplJournalisationOperationCoursZK.h"
#include "serveur/ObservateursBaseServie.h"
#include "serveur/ProxiesServicesLocauxServeurZK.h"
#include "serveur/SupRequetesGestionLiensEleves.h"
#include "serveur/SupSessionDeTravailServeur.h"

namespace korvo {

namespace {

// The version of the program whose bases are served.
TypeVersion VersionBaseServie() { return TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"); }

// The format kind of a planning-base file.
constexpr int32_t kGenreFormatFichierPlanning = 4;
// Every change broadcast of a served base carries this special-authorisation mask.
constexpr int32_t kAutorisationsDiffusionBaseServie = 0x81;
// The blocks of the delta-transfer skeleton.
constexpr int32_t kTailleBlocSquelette = 0x8000;

}  // namespace

void AttacherListeProxies(TNetBaseZK& netBase, TListeProxiesServicesInvocables* liste) {
  netBase.SetListeProxies(liste);
  if (TBaseXiZK* xi = netBase.GetBaseXiZK()) TSetupBaseXi::SetListeProxies(xi, liste);
  netBase.SetListeProxiesLocale(liste);
}

// The publication side of the served base: its proxy list enters the network's table of proxy lists beside the
// Application services' list (which the interlocutor of kind 1 keeps serving); its context goes to the interlocutor.
class TInstanciateurBaseServeur::TPublication : public TObjetInterfacable, public virtual IInterlocuteurPublication {
  KORVO_CLASSE(TPublication, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInterlocuteurPublication)
 public:
  TPublication(TInstanciateurBaseServeur& instanciateur, TRef<IInterlocuteurPublication> interlocuteur)
      : TObjetInterfacable(true), FInstanciateur(instanciateur), FInterlocuteur(std::move(interlocuteur)) {}

  void InscrireListeProxies(TListeProxiesServicesInvocables* liste) override {
    if (FInstanciateur.FListeInscrite == liste) return;
    if (FInstanciateur.FListeInscrite) TTableListesProxies::Retirer(FInstanciateur.FListeInscrite);
    FInstanciateur.FListeInscrite = liste;
    if (liste) TTableListesProxies::Inscrire(liste);
  }
  void SetContexteSerialisation(IContexteSerialisation* contexte) override {
    FInterlocuteur->SetContexteSerialisation(contexte);
  }

 private:
  TInstanciateurBaseServeur& FInstanciateur;
  TRef<IInterlocuteurPublication> FInterlocuteur;
};

TInstanciateurBaseServeur::TInstanciateurBaseServeur(TGestionnaireInvocateursMultiples& evenementsApplication,
                                                     bool inscrireProxies)
    : TCustomInstanciateurBase(inscrireProxies), FEvenementsApplication(evenementsApplication) {
  InitialiserClassesBaseServie();
}

TInstanciateurBaseServeur::~TInstanciateurBaseServeur() {
  if (FListeInscrite) TTableListesProxies::Retirer(FListeInscrite);
}

TProprio<TNetBase> TInstanciateurBaseServeur::CreerNetBase(int32_t rang) {
  // The bases are built together in CreerObjetsBase.
  return nullptr;
}

void TInstanciateurBaseServeur::CreerObjetsBase(int32_t rang, std::unique_ptr<TBaseXi>& baseXi,
                                                TProprio<TNetBase>& netBase) {
  // The planning base with the connected users, its stored base of the rank with these hooks.
  TRef<IGestionUtilisateurConnecte> utilisateurs = GetGestionUtilisateurConnecte();
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("BaseServie", utilisateurs);
  TProprio<TNetBaseClientServeurZK> net = CreerProprio<TNetBaseClientServeurZK>(
      xi.get(), std::exchange(FVersionFichier, std::nullopt), VersionBaseServie(), rang);
  net->SetDroitConversion(FDroitConversion);
  net->SetPersonnalisation(this);
  if (std::unique_ptr<TListeNetFormatterClass> formats = CreerListeFormatterClass())
    net->SetListeFormatterClass(std::move(formats));
  // Committed changes of the tables are taken into the transactions.
  net->SetSuiviModifications(true);
  // Debug and compaction.
  net->SetDebug(Creer<TDebugNetBase>(false).release());
  net->SetCompactage(std::make_unique<TCompactageNetBase>(net.get()));
  // The external files' configuration.
  xi->XiFichierExterne->SetInstanciateurConfiguration(
      Creer<TInstanciateurConfigurationFichierExterneZK>(xi.get()).release());
  // Refused openings of the file.
  net->SetGestionResultatVerrouillageFichier(
      Creer<TGestionnaireResultatVerrouillageFichierServeur>(net.get()).release());
  // The delta-transfer skeleton.
  net->SetGestionSquelette(
      Creer<TGestionSqueletteNetBase>(
          net.get(), TRef<IDecoupeurDonneesBrutes>(CreerRef<TDecoupeurDonneesBrutesStandard>(kTailleBlocSquelette)))
          .release());
  // The change broadcast.
  net->CreerNotifiantReseau(kAutorisationsDiffusionBaseServie);
  // The base's external-file service (the provider's and the local services'): its actions follow the base's
  // transactions, and its journal is taken up after each reading from the file.
  TRef<TServiceFichierExterneServeur> service(CreerRef<TServiceFichierExterneServeur>(
      Creer<TRegistreFichiersExternesXi>(xi->XiFichierExterne, xi.get()).release()));
  TServicesStockageZK::DeLaBase(xi.get()).SetServiceRetourArriereFichierExterne(
      TRef<IRetourArriereFichierExterne>(service.get()));
  TRef<IServiceFichierExterne> fichiers(service.get());
  // The external-file provider.
  TFournisseurFichiersExternes::Enregistrer(
      std::make_unique<TFournisseurFichiersExternes>(GetInterfaceServeur().get(), *xi, fichiers));
  // The course-operation journal, its PONDERATION column from the import/export library when registered.
  TRef<IConsultationEtatModeExclusif> modeExclusif = GetExtensionInterface<IConsultationEtatModeExclusif>();
  TJournalisationOperationCoursZK::Installer(std::make_unique<TJournalisationOperationCoursZK>(
      *xi, modeExclusif, FEvenementsApplication, net.get(),
      TRef<IColonnesJournalCours>(CreerRef<TColonnesJournalCoursZK>(GetTextePonderationCours()))));
  // The last course operation.
  TInvocateurEvenementNetBase* evenementsBase = net->InvocateurEvenementNetBase();
  TGestionDerniereOperationCours::Creer(evenementsBase, *xi);
  // The automatic closing tasks and the automatic tasks.
  if (TRef<IFabriqueTachesBaseServie> taches = GetFabriqueTachesBaseServie()) {
    taches->CreerTachesClotureAutomatique(net.get(), *xi);
    TRef<IFabriqueProgressionBaseServie> progression = GetFabriqueProgressionBaseServie();
    taches->CreerTachesAuto(net.get(), *xi, progression ? progression->CreerInstanciateurProgression() : nullptr);
  }
  // Out of service while the server is in exclusive mode.
  InstallerDansBase<TGestionChangementsModeExclusifSurBasePublieeZK>(*xi, FEvenementsApplication, net.get());
  // The link caches and the student-link queries over them.
  TCacheLiens* liens = TCacheLiens::Creer(evenementsBase, *xi, &FEvenementsApplication);
  TCacheElevesEnCommun* elevesEnCommun = TCacheElevesEnCommun::Creer(evenementsBase, *xi, &FEvenementsApplication);
  TRequetesGestionLiensEleves::Creer(*xi, liens, elevesEnCommun);
  // The computed head counts.
  TCacheEffectifCalcule::Creer(evenementsBase, *xi);
  // The user copies in step with the user base.
  InstallerDansBase<TGestionSynchronisationAdministreUtilisateurServeur>(*xi, evenementsBase, modeExclusif);
  // Only the published base enters the recently opened bases.
  if (rang == 0)
    if (TRef<IGestionDernieresBasesOuvertes> recentes = GetGestionDernieresBasesOuvertes())
      InstallerDansBase<TNotifiantNetBasePourGestionDernieresBasesOuvertes>(*xi, net.get(), recentes);

  if (TRef<IVerificateurNetBase> verificateur = CreerVerificateur(xi.get())) net->SetVerificateur(verificateur.get());
  InitialiserBaseCreee(net.get());
  baseXi = std::move(xi);
  netBase = std::move(net);
}

void TInstanciateurBaseServeur::InitialiserBaseCreee(TNetBase* base) {
  TCustomInstanciateurBase::InitialiserBaseCreee(base);
  auto* netZK = dynamic_cast<TNetBaseZK*>(base);
  TBaseXiZK* xi = netZK ? netZK->GetBaseXiZK() : nullptr;
  if (!xi) return;
  if (base->GetRang() != 0) {
    AttacherListeProxies(*netZK, Creer<TProxiesServicesLocauxZK>(xi, base).release());
    return;
  }
  // The list the network serves is replaced: the published base leaves the network before its list goes.
  if (GetBasePubliee() == base) PublierBase(nullptr);
  AttacherListeProxies(*netZK, Creer<TProxiesServicesLocauxServeurZK>(xi, base).release());
  DeclarerProxiesNotifications(*xi, netZK);
  PublierBase(base);
}

// After a reading from the file (not of a base received as a stream, whose external files come with it): the
// external-file journal an earlier process left is taken up, its findings journalled.
class TLectureFichiersExternesServeur : public TObjetInterfacable, public virtual IObjetLectureNetBase {
  KORVO_CLASSE(TLectureFichiersExternesServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IObjetLectureNetBase)
 public:
  TLectureFichiersExternesServeur() : TObjetInterfacable(true) {}
  void AvantLecture(TNetBase*) override {}
  void ApresLecture(TNetBase* base, TRef<IResultat>&) override {
    auto* netZK = dynamic_cast<TNetBaseZK*>(base);
    TBaseXiZK* xi = netZK ? netZK->GetBaseXiZK() : nullptr;
    if (!xi || base->EstDansEtat(ENB_LectureDepuisFlux)) return;
    if (auto* service = dynamic_cast<TServiceFichierExterne*>(
            TServicesStockageZK::DeLaBase(xi).ServiceRetourArriereFichierExterne()))
      std::ignore = service->ReprendreJournal();
  }
};

TRef<IObjetLectureNetBase> TInstanciateurBaseServeur::CreerObjetLecture(TNetBase*) {
  return TRef<IObjetLectureNetBase>(CreerRef<TLectureFichiersExternesServeur>());
}

void TInstanciateurBaseServeur::PublierBaseSiPrincipale(TNetBase* base) {
  if (base && base->GetRang() == 0) PublierBase(base);
}

std::unique_ptr<TListeNetFormatterClass> TInstanciateurBaseServeur::CreerListeFormatterClass() {
  return std::make_unique<TListeNetFormatterClassZK>();
}

std::unique_ptr<TFichierNetBase> TInstanciateurBaseServeur::CreerFichierParametres(TNetBase*) {
  // The planning stored base already writes its parameters through its own TNetFichierParametresZK file.
  return nullptr;
}

std::unique_ptr<TNetSessionDeTravail> TInstanciateurBaseServeur::CreerSessionDeTravail(TNetBase* base,
                                                                                       IControleBase* controle) {
  return std::make_unique<TSupSessionDeTravailServeur>(base, controle);
}

TRef<IVerificateurNetBase> TInstanciateurBaseServeur::CreerVerificateur(TBaseXi* baseXi) {
  auto* xi = dynamic_cast<TBaseXiZK*>(baseXi);
  TRef<IFabriqueVerificationBaseServie> verification = GetFabriqueVerificationBaseServie();
  return xi && verification ? verification->CreerVerificateur(*xi) : nullptr;
}

std::vector<std::unique_ptr<TListePatcheursNetBase>> TInstanciateurBaseServeur::GetPatcheurs(TNetBase* base) {
  std::vector<std::unique_ptr<TListePatcheursNetBase>> patcheurs;
  auto* netZK = dynamic_cast<TNetBaseZK*>(base);
  TBaseXiZK* xi = netZK ? netZK->GetBaseXiZK() : nullptr;
  TRef<IFabriqueVerificationBaseServie> verification = GetFabriqueVerificationBaseServie();
  if (xi && verification && base->GenreFormatFichier() == kGenreFormatFichierPlanning)
    if (std::unique_ptr<TListePatcheursNetBase> liste = verification->CreerPatcheurs(*xi, false))
      patcheurs.push_back(std::move(liste));
  return patcheurs;
}

TRef<IInterlocuteurPublication> TInstanciateurBaseServeur::GetInterlocuteurPublication() {
  TRef<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
  TRef<IInterlocuteur> interlocuteur =
      gestionnaire ? gestionnaire->GetInterlocuteur(kInterlocuteurDiffusionTCP) : nullptr;
  TRef<IInterlocuteurPublication> publication = Supports<IInterlocuteurPublication>(interlocuteur);
  if (!publication) return nullptr;
  return TRef<IInterlocuteurPublication>(CreerRef<TPublication>(*this, publication));
}

void PreparerLectureBaseServie(IListeNetBases& liste, const std::string& chemin) {
  if (auto* instanciateur = dynamic_cast<TInstanciateurBaseServeur*>(liste.GetInstanciateurParDefaut().get())) {
    // An unreadable version is left to the reading, which refuses it with its reason.
    TypeVersion version;
    int32_t code = 0;
    TypeClasseNetFormatter classe = nullptr;
    const bool lue = TListeNetFormatterClassZK().LireVersionFichier(chemin, version, code, classe) == kVersionLue;
    // A version outside those read is refused before anything is built, the file untouched.
    const auto [ancienne, recente] = VersionsLuesBaseServie();
    if (lue && (TypeVersion::ComparerNumeros(TypeVersion::Create(version, 3).Numeros, ancienne.Numeros) < 0 ||
                TypeVersion::ComparerNumeros(TypeVersion::Create(version, 3).Numeros, recente.Numeros) > 0))
      throw EExceptionNet(CreerErreur(Format(InstanciateurBaseServeur_RS_VersionNonLue,
                                             {chemin, version.EnChaine(), ancienne.EnChaine(), recente.EnChaine()})));
    instanciateur->SetVersionFichier(lue ? std::optional<TypeVersion>(version) : std::nullopt);
  }
}

[[nodiscard]] TRef<IResultat> ChargerBaseServie(IListeNetBases& liste, const std::string& chemin, int32_t rang) {
  PreparerLectureBaseServie(liste, chemin);
  TNetBase* base = liste.CreerNetBaseAuRang(rang);
  if (!base) return CreerErreur("Base " + std::to_string(rang) + " non créée");
  TRef<IResultat> erreurs;
  try {
    erreurs = base->LireFichier(chemin, GOF_LectureEcritureExclusive);
    if (auto* zk = dynamic_cast<TNetBaseZK*>(base)) zk->PasserAuxStructuresCourantes();
  } catch (...) {
    liste.LibererNetBaseDuRang(rang);
    throw;
  }
  if (IPersonnalisationNetBase* hooks = base->GetPersonnalisation()) hooks->PublierBaseSiPrincipale(base);
  return erreurs;
}

std::pair<TypeVersion, TypeVersion> VersionsLuesBaseServie() {
  const TypeVersion programme = VersionBaseServie();
  const auto majeure = static_cast<uint8_t>(programme.VersionMajeure() - 3);
  return {TypeVersion::Create({majeure, 0, 0}, programme.NomApplication), TypeVersion::Create(programme, 3)};
}

void LibererBaseServie(IListeNetBases& liste, int32_t rang) {
  if (!liste.NetBaseDuRang(rang)) return;
  liste.LibererNetBaseDuRang(rang);
}

void InitialiserClassesBaseServie() {
  UneSeuleFois([] {
    InitialiserSerialisation();
    InitialiserInvocationService();
    InitialiserProxiesDistants();
    InitialiserSerialisateurNumeroArticle();
    InitialiserSerialisateurArticle();
    InitialiserServicesPlanning();
    InitialiserRequetesPlanning();
  });
}

}  // namespace korvo
