#include "tables/ParametresBase.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

std::string TParametresBase::NomInfoRollback() const { return "InfoRollback_" + std::string(NomClasse()); }

void TParametresBase::PreparerRollback() {
  if (!FBaseTrans) return;
  const std::string nom = NomInfoRollback();
  for (TRef<ITransactionBase> transaction = FBaseTrans->GetTransactionCourante(); transaction;
       transaction = transaction->GetTransactionParente()) {
    if (transaction->GetInfoSupplementaire(nom)) return;
    auto info = std::make_unique<TInfosRollbackParametresBase>(nom, this);
    info->SerialiserParametres();
    TListeInfosTransactionSupplementaires infos;
    infos.push_back(std::move(info));
    transaction->AjouterInfosSupplementaires(std::move(infos));
  }
}

bool TParametresBase::EstModificationLocale() { return !FPersistance || FPersistance->EstModificationLocale(); }

void TParametresBase::NotifierModification(TypeOperation operation, const TypeListeParametres& parametres, bool forcer,
                                           int32_t haut) {
  if (FPersistance) FPersistance->NotifierModification(operation, parametres, forcer, haut);
}

void TParametresBase::ApresModification(const TypeListeParametres& parametres, void* valeur,
                                        std::string_view nomParametre) {
  if (FRegroupement)
    FRegroupement->insert(FRegroupement->end(), parametres.begin(), parametres.end());
  else if (!EstModificationLocale())
    NotifierModification(cNotifApresModification, parametres, false, static_cast<int32_t>(parametres.size()) - 1);
  if (FPublisher) FPublisher->NotifierParametreBase(this, cNotifApresModification, valeur, EnMajuscules(nomParametre));
}

TInfosRollbackParametresBase::TInfosRollbackParametresBase(std::string nom, TParametresBase* parametres)
    : TInfosTransactionSupplementaire(std::move(nom)),
      FParametres(parametres),
      FFormateur(std::make_unique<TBinaryFormatter>(&TEncodage::UTF8(), false, &FFlux)) {}

void TInfosRollbackParametresBase::SerialiserParametres() {
  FFlux.SetSize(0);
  FFlux.SetPosition(0);
  FParametres->SerialiserElements(FFormateur.get(), TFSElements::Format());
}

void TInfosRollbackParametresBase::Rollback(bool) {
  FFlux.SetPosition(0);
  FParametres->DeserialiserElements(FFormateur.get(), TFSElements::Format());
}

}  // namespace korvo
