#include "planning/requetes/AbonnementsBaseZK.h"

#include <string>

#include "planning/schema/BaseXiZK.h"
#include "tables/ParametresBase.h"

namespace korvo {

bool NotificationParametreConcerne(const TypeCheminEvenement& AParties, std::initializer_list<std::string_view> ANoms) {
  TypeOperation operation;
  std::string parametre;
  TPublisherStd::OpEtParametre(AParties, operation, parametre);
  if (operation == cNotifGenerique) return true;
  if (operation != cNotifApresModification) return false;
  for (std::string_view nom : ANoms)
    if (parametre == nom) return true;
  return false;
}

TAbonnementsBaseZK::TAbonnementsBaseZK(TInvocateurEvenementNetBase* AEvenements, TBaseXiZK& ABaseXiZK)
    : FBase(ABaseXiZK), FEvenements(AEvenements) {}

TAbonnementsBaseZK::~TAbonnementsBaseZK() {
  Desabonner();
  RetirerEvenementsBase();
}

TypeCallbackNotification TAbonnementsBaseZK::RappelTable(TXiClientServeur_* ATable) {
  return TypeCallbackNotification(
      this,
      [this, ATable](TPublisher*, const TypeCheminEvenement& parties, void* argument) {
        TypeOperation operation;
        uint32_t article;
        TPublisherStd::OpEtArticle(parties, operation, article);
        EvenementTableAvecArgument(ATable, operation, article, argument);
      },
      reinterpret_cast<uintptr_t>(ATable));
}

TypeCallbackNotification TAbonnementsBaseZK::RappelParametres(TParametresBase* ABloc) {
  return TypeCallbackNotification(
      this,
      [this, ABloc](TPublisher*, const TypeCheminEvenement& parties, void*) { EvenementParametres(ABloc, parties); },
      reinterpret_cast<uintptr_t>(ABloc));
}

TMethode<void(TNetBase*, TypeEvenementNetBase)> TAbonnementsBaseZK::RappelBase() {
  return TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, [this](TNetBase*, TypeEvenementNetBase evenement) {
    if (evenement == evt_DestructionBase) RetirerEvenementsBase();
    EvenementBase(evenement);
  });
}

void TAbonnementsBaseZK::AbonnerTable(TXiClientServeur_* ATable) {
  if (!ATable || !FBase.Publisher().AbonnerTable(ATable, cNotifGenerique, 0, RappelTable(ATable))) return;
  FTables.push_back(ATable);
}

void TAbonnementsBaseZK::AbonnerParametres(TParametresBase* ABloc) {
  if (!ABloc ||
      !FBase.Publisher().GestionAbonnementParametreBase(true, ABloc, cNotifGenerique, "", RappelParametres(ABloc)))
    return;
  FBlocs.push_back(ABloc);
}

void TAbonnementsBaseZK::AbonnerEvenementsBase() {
  if (!FEvenements || FEcouteBase) return;
  FEvenements->Ajouter(RappelBase());
  FEcouteBase = true;
}

void TAbonnementsBaseZK::RetirerEvenementsBase() {
  if (!FEcouteBase) return;
  FEcouteBase = false;
  FEvenements->Enlever(RappelBase());
}

void TAbonnementsBaseZK::Desabonner() {
  for (TXiClientServeur_* table : FTables)
    FBase.Publisher().DesabonnerTable(table, cNotifGenerique, 0, RappelTable(table));
  FTables.clear();
  for (TParametresBase* bloc : FBlocs)
    FBase.Publisher().GestionAbonnementParametreBase(false, bloc, cNotifGenerique, "", RappelParametres(bloc));
  FBlocs.clear();
}

}  // namespace korvo
