#include "bases/NetParametresBase.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "bases/NetBaseTrans.h"
#include "bases/moteur/CommandeModificationParametreBase.h"

namespace korvo {

TNetParametresBase::TNetParametresBase(TNetBase* base, TParametresBase* parametres, std::string nom, bool avecCanary)
    : TObjetInterfacable(false), FBase(base), FParametres(parametres), FNom(std::move(nom)), FAvecCanary(avecCanary) {
  if (FParametres && !FBase->EstDansEtat(ENB_EnteteSeule)) {
    FParametres->SetPersistance(this);
    FParametres->SetBaseTrans(dynamic_cast<IBaseTrans*>(FBase));
    FLie = true;
  }
}

TNetParametresBase::~TNetParametresBase() {
  if (!FLie) return;
  if (FParametres->GetPersistance() == this) FParametres->SetPersistance(nullptr);
  FParametres->SetBaseTrans(nullptr);
}

void TNetParametresBase::VerifierNom(IFormatter* formateur) {
  std::string nom;
  formateur->LireString(nom);
  if (!EgalesSansCasse(nom, FNom))
    LeverErreurNet<EExceptionLectureFichier>(LireChaine(NetParametresBase_RS_NomIncorrect));
}

void TNetParametresBase::EcrireNom(IFormatter* formateur) { formateur->EcrireString(FNom); }

void TNetParametresBase::EcrireCanary(IFormatter* formateur) { formateur->EcrireLongWord(kCanaryParametresBase); }

void TNetParametresBase::VerifierCanary(IFormatter* formateur) {
  uint32_t canary = 0;
  formateur->LireLongWord(canary);
  if (canary != kCanaryParametresBase)
    LeverErreurNet<EExceptionLectureFichier>(LireChaine(NetParametresBase_RS_CanaryNonVerifie));
}

void TNetParametresBase::Ecrire(IFormatter* formateur) {
  EcrireNom(formateur);
  if (FAvecCanary) EcrireCanary(formateur);
  if (FParametres) FParametres->SerialiserElements(formateur, TFSElements::Format());
}

void TNetParametresBase::Lire(IFormatter* formateur) {
  VerifierNom(formateur);
  if (FAvecCanary) VerifierCanary(formateur);
  if (FParametres) FParametres->DeserialiserElements(formateur, TFSElements::Format());
}

void TNetParametresBase::NotifierModification(TypeOperation operation, const TypeListeParametres& parametres,
                                              bool forcer, int32_t haut) {
  if (auto* gestion = dynamic_cast<IGestionNetModifParametreBase*>(FBase))
    gestion->NotifierModificationParametre(FNom, operation, forcer, haut, parametres);
}

bool TNetParametresBase::EstModificationLocale() {
  if (FBase->EstDiffusionActive()) return false;
  if (FBase->EstDansEtat(ENB_ParametreLocal))
    if (auto* gestion = dynamic_cast<IGestionNetModifParametreBase*>(FBase))
      gestion->NotifierModificationParametreLocale();
  return true;
}

bool TNetParametresBase::EnSimulation() {
  auto* trans = dynamic_cast<IBaseTrans*>(FBase);
  return trans && trans->EnSimulation();
}

std::string TNetParametresBase::NomBase() { return FBase->GetNomFichier(); }

bool TNetParametresBase::EnregistrementActif() {
  auto* trans = dynamic_cast<TNetBaseTrans*>(FBase);
  return !trans || trans->EnregistrementActif();
}

bool TDictionnaireNetParametresBase::AjouterNetParametresBase(TNetParametresBase* parametres) {
  TProprio<TNetParametresBase> proprio(parametres);
  if (FParametres.count(parametres->GetNom())) return false;
  FParametres.emplace(parametres->GetNom(), std::move(proprio));
  return true;
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const std::string& nom) const {
  auto it = FParametres.find(nom);
  return it == FParametres.end() ? nullptr : it->second.get();
}

TRef<IResultat> TNetDonneeParametresBase::AppliquerCommande(TCommandeModification* commande) {
  auto* mp = dynamic_cast<TCommandeModificationParametreBase*>(commande);
  if (!mp) return nullptr;
  TNetParametresBase* wrapper = FDictionnaire.GetParametre(mp->GetNomParametres());
  if (wrapper && wrapper->GetParametres())
    wrapper->GetParametres()->Appliquer(static_cast<TypeOperation>(mp->GetOperation()), mp->GetParametres());
  return nullptr;
}

}  // namespace korvo
