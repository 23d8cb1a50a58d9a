#include "bases/ServiceVerifiables.h"

#include "Librairies/LibrairiesKorvo/StockageDonnees.h"

namespace korvo {

TServiceVerifiables::TServiceVerifiables()
    : TServiceInterfaces("TSingletonVerifiables", new TStockageInterfacesParThread(nullptr)) {
  GetStockage()->SetProprietaire(this);
}

bool TServiceVerifiables::Ajouter(IInterface* interface) {
  return Supports<IVerifiable>(interface) && TServiceInterfaces::Ajouter(interface);
}

bool TServiceVerifiables::Enlever(IInterface* interface) {
  return Supports<IVerifiable>(interface) && TServiceInterfaces::Enlever(interface);
}

TRef<IInterface> TServiceVerifiables::Traiter() {
  TRef<IResultat> resultat;
  TListeInterfaces* liste = Interfaces();
  if (!liste) return nullptr;
  for (int32_t i = 0; i < liste->Count(); ++i) {
    TRef<IVerifiable> verifiable = Supports<IVerifiable>((*liste)[i]);
    if (!verifiable) continue;
    if (TRef<IErreur> erreur = verifiable->Verifier(nullptr)) {
      if (!resultat) resultat = CreerErreur(LireChaine(ServiceVerifiables_RS_Erreur));
      resultat->AjouterResultat(erreur.get());
    }
  }
  return TRef<IInterface>(resultat.get());
}

TServiceVerifiables* TSingletonVerifiables::CreerService() { return Creer<TServiceVerifiables>().release(); }

}  // namespace korvo
