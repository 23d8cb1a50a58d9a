// TServiceAuthentifiant: the credentials service, also the one the storage adapters and the resource services create
// credentials through. Every operation entered from the network needs an administrator (the remote guard it is
// given); a password received in the reversible form is sealed before it is stored. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Authentifiant.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceAuthentifiant : public TServiceEntite,
                              public virtual IServiceAuthentifiant,
                              public virtual IStockageAuthentifiant {
  KORVO_CLASSE(TServiceAuthentifiant, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceAuthentifiant, IStockageAuthentifiant)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenreAuthentifiant,
             const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroAuthentifiant, uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin,
                const TypeMotDePasseChiffre& AMotDePasse, bool AActualiserDate) override;
  void ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) override;
  void ModifierMotDePasse(uint32_t ANumeroAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse,
                          bool AMasquerMDP) override;
  void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) override;
  void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) override;
  void FaireSurChangement(uint32_t ANumeroOldAuthentifiant, uint32_t ANumeroNewAuthentifiant) override;
  void Supprimer(uint32_t ANumeroAuthentifiant) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAuthentifiant,
                                                 TypeOptionOperationTableau AOption) override;
  // The storage adapters' and resource services' creation, from a clear login.
  uint32_t Creer(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                 TypeGenreAuthentifiant AGenreAuthentifiant, const std::string& ALogin,
                 const TypeMotDePasseChiffre& AMotDePasse) override;

  // The stored form of a received password: the reversible form sealed, a sealed value or a verifier as it is;
  // TResultatBaseContexteIncorrect for bytes of no form this program writes or that do not open.
  static TypeMotDePasseChiffre MotDePasseStocke(const TypeMotDePasseChiffre& AMotDePasse);

 protected:
  void DefinirProxies() override;

 private:
  uint32_t CreerAuthentifiant(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                              TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin,
                              const TypeMotDePasseChiffre& AMotDePasse);
  // Existence and modification check, read, the change, write.
  template <class F>
  void ModifierArticle(uint32_t ANumeroAuthentifiant, F&& AChangement);
};

}  // namespace korvo
