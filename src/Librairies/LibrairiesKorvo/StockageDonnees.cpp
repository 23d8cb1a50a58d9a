#include "Librairies/LibrairiesKorvo/StockageDonnees.h"

namespace korvo {

TObjet* TStockageParThread::GetDonnees() {
  std::lock_guard verrou(FVerrou);
  for (const auto& entree : FObjetsParThread)
    if (entree->GetEstThreadCourant()) return entree->Objet();
  TObjet* donnees = CreerDonnees();
  FObjetsParThread.push_back(std::make_unique<TObjetDeThread>(plateforme::TIdentiteThread::Courante(), donnees));
  return donnees;
}

int32_t TStockageParThread::GetNombreThreads() {
  std::lock_guard verrou(FVerrou);
  return static_cast<int32_t>(FObjetsParThread.size());
}

void TStockageParThread::Nettoyer() {
  std::vector<TObjet*> collectees;
  {
    std::lock_guard verrou(FVerrou);
    std::erase_if(FObjetsParThread, [&](const std::unique_ptr<TObjetDeThread>& entree) {
      if (!entree->GetEstThreadTermine()) return false;
      collectees.push_back(entree->Objet());
      return true;
    });
  }
  RecupererDonnees(collectees);
}

void TStockageParThread::LibererDonnees(TObjet* donnees, bool, bool) { delete donnees; }

void TStockageParThread::RecupererDonnees(std::vector<TObjet*>& donnees) {
  for (TObjet* d : donnees) LibererDonnees(d, false, true);
  donnees.clear();
}

void TStockageParThread::LibererTout() {
  std::lock_guard verrou(FVerrou);
  for (auto& entree : FObjetsParThread)
    LibererDonnees(entree->Objet(), entree->GetEstThreadCourant(), entree->GetEstThreadTermine());
  FObjetsParThread.clear();
}

void TStockageObjetsParThread::LibererDonnees(TObjet* donnees, bool threadCourant, bool threadTermine) {
  auto* liste = static_cast<TListeObjets*>(donnees);
  if (!threadCourant && !threadTermine) liste->SetPossede(false);
  TStockageParThread::LibererDonnees(donnees, threadCourant, threadTermine);
}

void TStockageObjetsParThread::RecupererDonnees(std::vector<TObjet*>& donnees) {
  // Merged whether the lists own their objects or not: a non-owning store would otherwise lose the items.
  if (!donnees.empty()) {
    auto* miens = static_cast<TListeObjets*>(GetDonnees());
    for (TObjet* d : donnees) {
      auto* liste = static_cast<TListeObjets*>(d);
      for (TObjet* objet : liste->Elements())
        if (miens->IndexOf(objet) < 0) miens->Add(objet);
      if (FOwnsObjects) liste->SetPossede(false);
    }
  }
  TStockageParThread::RecupererDonnees(donnees);
}

}  // namespace korvo
