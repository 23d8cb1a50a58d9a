#include "Librairies/LibrairiesKorvo/ServiceKorvo.h"

#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

TServiceKorvo::TServiceKorvo(std::string nom, TStockageDonnees* stockage)
    : TObjetInterfacable(false),
      FNom(std::move(nom)),
      FStockage(stockage),
      FSurErreur(TInvocateurMultiple::Creer<TypeProcSurErreurService>()) {}

TServiceKorvo::~TServiceKorvo() {
  FActif = false;
  if (FStockage && FStockage->GetProprietaire() == this) delete FStockage;
}

bool TServiceKorvo::Invoquer() {
  plateforme::VerifierThreadPrincipal();
  if (FEnCours) return false;
  FEnCours = true;
  const TGardeSortie fin([this] { FEnCours = false; });
  if (FStockage) FStockage->Nettoyer();
  if (TRef<IInterface> erreur = Traiter()) FSurErreur->Invoquer(erreur);
  if (FUneSeuleFois) FActif = false;
  return true;
}

TListeObjets* TServiceObjets::Objets() const {
  return GetStockage() ? static_cast<TListeObjets*>(GetStockage()->GetDonnees()) : nullptr;
}

bool TServiceObjets::Ajouter(TObjet* objet) {
  TListeObjets* objets = Objets();
  if (!objets || objets->IndexOf(objet) >= 0) return false;
  objets->Add(objet);
  return true;
}

bool TServiceObjets::Enlever(TObjet* objet) {
  TListeObjets* objets = Objets();
  return objets && objets->Extraire(objet);
}

int32_t TServiceObjets::Chercher(TObjet* objet) {
  TListeObjets* objets = Objets();
  return objets ? objets->IndexOf(objet) : -1;
}

namespace {
TStockageDonnees* StockageInterfacesSiAbsent(TStockageDonnees* stockage) {
  return stockage ? stockage : new TStockageInterfaces(nullptr);
}
}  // namespace

TServiceInterfaces::TServiceInterfaces(std::string nom, TStockageDonnees* stockage)
    : TServiceKorvo(std::move(nom), StockageInterfacesSiAbsent(stockage)) {
  if (!stockage) GetStockage()->SetProprietaire(this);
}

TListeInterfaces* TServiceInterfaces::Interfaces() const {
  return GetStockage() ? static_cast<TListeInterfaces*>(GetStockage()->GetDonnees()) : nullptr;
}

bool TServiceInterfaces::Ajouter(IInterface* interface) {
  TListeInterfaces* interfaces = Interfaces();
  if (!interfaces || interfaces->IndexOf(interface) >= 0) return false;
  interfaces->Add(TRef<IInterface>(interface));
  return true;
}

bool TServiceInterfaces::Enlever(IInterface* interface) {
  TListeInterfaces* interfaces = Interfaces();
  return interfaces && interfaces->Remove(interface);
}

}  // namespace korvo
