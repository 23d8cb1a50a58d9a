// Test fixtures of the user base, shared by the user-base and network suites: a base built by the instantiator of
// the programs, with the services implemented over it in its local proxy list (as the controller's master base has
// them), and the installation key in a temporary folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/ImplServicesBaseUtilisateurs.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"

namespace korvo::tests {

// The stored base is freed before its in-memory base.
struct TBaseUTIEssai {
  explicit TBaseUTIEssai(uint8_t genre = kGenreBaseUTIMaitre, bool avecServices = true)
      : Instanciateur(korvo::CreerRef<TInstanciateurBaseUTIZKClient>(genre)) {
    std::unique_ptr<TBaseXi> baseXi;
    TProprio<TNetBase> netBase;
    Instanciateur->CreerObjetsBase(0, baseXi, netBase);
    Xi.reset(static_cast<TBaseXiUTI*>(baseXi.release()));
    Net.reset(static_cast<TNetBaseUTI*>(netBase.release()));
    if (avecServices) {
      auto* liste = korvo::Creer<TListeProxiesServicesInvocables>().release();
      Net->SetListeProxiesLocale(liste);
      InscrireServicesBaseUtilisateurs(Xi.get(), liste);
    }
  }
  ~TBaseUTIEssai() {
    Net.reset();
    Xi.reset();
  }
  TNetBaseUTI* operator->() const { return Net.get(); }
  TXiUtilisateur* Utilisateurs() const { return Xi->Utilisateurs(); }
  TXiGroupeUtilisateurs* Groupes() const { return Xi->Groupes(); }
  TXiServeurDonnees* Serveurs() const { return Xi->ServeursDonnees(); }
  TXiAffectationUtilisateur* Affectations() const { return Xi->Affectations(); }
  template <class I>
  TRef<I> Service() const {
    return Xi->ListeProxies()->GetService<I>();
  }

  TRef<TInstanciateurBaseUTIZKClient> Instanciateur;
  std::unique_ptr<TBaseXiUTI> Xi;
  TProprio<TNetBaseUTI> Net;
};

// A base registered as the program's user base (IGestionBaseUtilisateurs) by whoever registers this object.
class TBaseEnregistree : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  KORVO_CLASSE(TBaseEnregistree, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
 public:
  explicit TBaseEnregistree(TBaseXiUTI* base) : TObjetInterfacable(true), FBase(base) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return FBase; }

 private:
  TBaseXiUTI* FBase;
};

// The installation key of the process lives in the folder while the fixture lives.
struct TCleInstallationEssai {
  explicit TCleInstallationEssai(const std::filesystem::path& dossier) {
    TCleInstallation::DefinirChemin(dossier / "cle-installation");
  }
  ~TCleInstallationEssai() { TCleInstallation::DefinirChemin({}); }
};

}  // namespace korvo::tests
