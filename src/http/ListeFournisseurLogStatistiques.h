// TListeFournisseurLogStatistiques: the components whose daily log the statistics collection takes; its
// TransfererLogHier copies yesterday's file of each into the statistics folder. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Journaux/I_FournisseurLogStatistiques.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(ListeFournisseurLogStatistiques, ErreurCopie, "Erreur de la copie du fichier %s vers %s");
KORVO_RS(ListeFournisseurLogStatistiques, ErreurCreationRepertoire, "Impossible de créer le répertoire %s");

class IListeFournisseurLogStatistiques : public virtual IInterface {
  KORVO_INTERFACE(IListeFournisseurLogStatistiques, "{A2D4CB89-ACFD-4F6E-A89B-395F5DD6DA79}")
 public:
  // The provider's position; -1 when it is not an IFournisseurLogStatistiques.
  virtual int32_t Ajouter(IInterface* aFournisseur) = 0;
  // The position it had; -1 when absent.
  virtual int32_t Enlever(IInterface* aFournisseur) = 0;
  virtual int32_t GetNombre() = 0;
  virtual TRef<IFournisseurLogStatistiques> GetFournisseur(int32_t aIndice) = 0;
  // Copies each provider's yesterday file to ADirectory/<statistics folder>/<provider's folder>/, replacing the
  // copy there whole or not at all; a failure is written to the event journals and the next provider handled.
  virtual void TransfererLogHier(const std::string& ADirectory) = 0;

 protected:
  ~IListeFournisseurLogStatistiques() = default;
};

class TListeFournisseurLogStatistiques : public TObjetInterfacable, public virtual IListeFournisseurLogStatistiques {
  KORVO_CLASSE(TListeFournisseurLogStatistiques, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IListeFournisseurLogStatistiques)
 public:
  // Freed with its last reference. The data server names its folder "ServeurDonnees".
  explicit TListeFournisseurLogStatistiques(std::string ANomRepertoire);

  int32_t Ajouter(IInterface* aFournisseur) override;
  int32_t Enlever(IInterface* aFournisseur) override;
  int32_t GetNombre() override { return static_cast<int32_t>(FFournisseurs.size()); }
  TRef<IFournisseurLogStatistiques> GetFournisseur(int32_t aIndice) override;
  void TransfererLogHier(const std::string& ADirectory) override;

 private:
  std::vector<TRef<IFournisseurLogStatistiques>> FFournisseurs;
  std::string FNomRepertoire;
};

}  // namespace korvo
