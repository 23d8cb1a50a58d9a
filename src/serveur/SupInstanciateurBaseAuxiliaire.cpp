#include "serveur/SupInstanciateurBaseAuxiliaire.h"

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/moteur/CompactageNetBase.h"
#include "bases/moteur/GestionnaireResultatVerrouillageFichier.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/stockage/NetBaseClientServeurZK.h"
#include "serveur/FabriquesBaseServie.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/ProxiesServicesLocauxServeurZK.h"

namespace korvo {

namespace {

// Auxiliary bases take a rank no list uses, so that nothing global is taken for one of the list's ranks.
constexpr int32_t kRangBaseAuxiliaire = -1;

}  // namespace

void TInstanciateurBaseAuxiliaire::CreerObjetsBase(int32_t rang, std::unique_ptr<TBaseXi>& baseXi,
                                                   TProprio<TNetBase>& netBase) {
  TRef<IGestionUtilisateurConnecte> utilisateurs = GetGestionUtilisateurConnecte();
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("BaseAuxiliaire", utilisateurs);
  TProprio<TNetBaseClientServeurZK> net =
      CreerProprio<TNetBaseClientServeurZK>(xi.get(), std::nullopt, TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), rang);
  net->SetPersonnalisation(this);
  if (std::unique_ptr<TListeNetFormatterClass> formats = CreerListeFormatterClass())
    net->SetListeFormatterClass(std::move(formats));
  net->SetCompactage(std::make_unique<TCompactageNetBase>(net.get()));
  net->SetGestionResultatVerrouillageFichier(Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>().release());
  xi->XiFichierExterne->SetInstanciateurConfiguration(
      Creer<TInstanciateurConfigurationFichierExterneZK>(xi.get()).release());
  if (TRef<IVerificateurNetBase> verificateur = CreerVerificateur(xi.get())) net->SetVerificateur(verificateur.get());
  InitialiserBaseCreee(net.get());
  baseXi = std::move(xi);
  netBase = std::move(net);
}

void TInstanciateurBaseAuxiliaire::InitialiserBaseCreee(TNetBase* base) {
  TCustomInstanciateurBase::InitialiserBaseCreee(base);
  auto* netZK = dynamic_cast<TNetBaseZK*>(base);
  if (TBaseXiZK* xi = netZK ? netZK->GetBaseXiZK() : nullptr)
    AttacherListeProxies(*netZK, Creer<TProxiesServicesLocauxZK>(xi, base).release());
}

TRef<IVerificateurNetBase> TInstanciateurBaseAuxiliaire::CreerVerificateur(TBaseXi* baseXi) {
  auto* xi = dynamic_cast<TBaseXiZK*>(baseXi);
  TRef<IFabriqueVerificationBaseServie> verification = GetFabriqueVerificationBaseServie();
  TRef<IVerificateurNetBase> verificateur = xi && verification ? verification->CreerVerificateur(*xi) : nullptr;
  if (verificateur) verificateur->SetVerificationNecessaire(true);
  return verificateur;
}

std::vector<std::unique_ptr<TListePatcheursNetBase>> TInstanciateurBaseAuxiliaire::GetPatcheurs(TNetBase* base) {
  std::vector<std::unique_ptr<TListePatcheursNetBase>> patcheurs;
  auto* netZK = dynamic_cast<TNetBaseZK*>(base);
  TBaseXiZK* xi = netZK ? netZK->GetBaseXiZK() : nullptr;
  TRef<IFabriqueVerificationBaseServie> verification = GetFabriqueVerificationBaseServie();
  if (xi && verification)
    if (std::unique_ptr<TListePatcheursNetBase> liste = verification->CreerPatcheurs(*xi, true))
      patcheurs.push_back(std::move(liste));
  return patcheurs;
}

std::unique_ptr<TListeNetFormatterClass> TInstanciateurBaseAuxiliaire::CreerListeFormatterClass() {
  return std::make_unique<TListeNetFormatterClassZK>();
}

TBaseAuxiliaire::~TBaseAuxiliaire() {
  if (NetBase) {
    try {
      NetBase->Fermer();
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Base", NetBase->GetChemin());
    }
  }
  NetBase.reset();  // the stored base first: it refers to its planning base
  BaseXi.reset();
}

std::unique_ptr<TBaseAuxiliaire> CreerBaseAuxiliaire(IInstanciateurBase& instanciateur) {
  auto base = std::make_unique<TBaseAuxiliaire>();
  instanciateur.CreerObjetsBase(kRangBaseAuxiliaire, base->BaseXi, base->NetBase);
  if (!base->NetBase) throw Exception("Base auxiliaire non créée");
  return base;
}

std::unique_ptr<TBaseAuxiliaire> LireBaseAuxiliaire(IInstanciateurBase& instanciateur, const std::string& chemin,
                                                    TRef<IResultat>* erreurs) {
  std::unique_ptr<TBaseAuxiliaire> base = CreerBaseAuxiliaire(instanciateur);
  TRef<IResultat> lues = base->NetBase->LireFichier(chemin, GOF_LectureSeule);
  if (erreurs) *erreurs = lues;
  return base;
}

}  // namespace korvo
