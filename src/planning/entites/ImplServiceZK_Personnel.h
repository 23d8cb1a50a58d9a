// TServicePersonnel: the staff service (appariteurs and the staff records of user copies), their credentials through
// the credentials service and the rooms they look after. Every operation entered from the network is held to the
// remote guard; the logins, passwords and CAS identifiers (other people's credentials) to an administrator.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

class TServicePersonnel : public TServiceEntite, public virtual IServicePersonnel {
  KORVO_CLASSE(TServicePersonnel, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServicePersonnel)
 public:
  // AGarde: the remote guard of every operation (nil: none); AGardeAdministrateur: the guard of the credentials'
  // changes from the network (nil: refused there).
  TServicePersonnel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                    TRef<TGardeAppelsDistants> AGarde = nullptr,
                    TRef<TGardeAppelsDistants> AGardeAdministrateur = nullptr);

  // The longest generated password.
  static constexpr int32_t kLongueurMaxMotDePasseGenere = 64;

  void Creer(const std::string& ANom, const std::string& APrenoms, uint32_t& ANumeroCree) override;
  // In a transaction of its own.
  void Supprimer(uint32_t ANumeroPersonnel) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierCivilite(uint32_t ANumeroPersonnel, uint32_t ANumeroCivilite) override;
  void ModifierNom(uint32_t ANumeroPersonnel, const std::string& ANom) override;
  void ModifierPrenoms(uint32_t ANumeroPersonnel, const std::string& APrenoms) override;
  void ModifierEmail(uint32_t ANumeroPersonnel, const std::string& AEmail) override;
  void ModifierTelephoneFixe(uint32_t ANumeroPersonnel, const std::string& ATelephoneFixe) override;
  void ModifierTelephonePortableIndicatif(uint32_t ANumeroPersonnel,
                                          const std::string& ATelephonePortableIndicatif) override;
  void ModifierTelephonePortableNumero(uint32_t ANumeroPersonnel, const std::string& ATelephonePortableNumero) override;
  void ModifierIdentifiantConnexion(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiant) override;
  // Refused (TResultatBaseModificationElementImpossible) below the minimum length: the web-publication setting, 8
  // without it.
  void ModifierMotDePasse(uint32_t ANumeroPersonnel, const TypeMotDePasseChiffre& AMotDePasse,
                          bool AMasquerMDP) override;
  [[nodiscard]] TRef<IResultat> ModifierMotDePasseDuTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                            const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP,
                                                            TypeOptionOperationTableau AOption) override;
  // An appariteur's password, or for a user copy's record whether the user has one (the user base keeps only a
  // verifier), decides; a consultation user's record is left as it is.
  void ModifierEspacePNet(uint32_t ANumeroPersonnel, TypeEspaceZadadAva AEspacePNet) override;
  [[nodiscard]] TRef<IResultat> ModifierEspacePNetDuTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                            TypeEspaceZadadAva AEspacePNet,
                                                            TypeOptionOperationTableau AOption) override;
  // A length below the minimum or above kLongueurMaxMotDePasseGenere is refused for each member.
  [[nodiscard]] TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const std::vector<uint32_t>& ATableau,
                                                                        int32_t ANbCaracteres,
                                                                        TypeOptionOperationTableau AOption) override;
  void AssocierLesSalles(uint32_t ANumeroPersonnel, const std::vector<uint32_t>& ATableauSalle) override;
  void AssocierLesSallesPourTableau(const std::vector<uint32_t>& ATableauLogisticiens,
                                    const std::vector<uint32_t>& ATableauSalle,
                                    TypeOptionOperationTableau AOption) override;
  // In a transaction of its own.
  void EnleverLesSallesAssociees(uint32_t ANumeroPersonnel, const std::vector<uint32_t>& ATableauSalle) override;
  void EnleverLesSallesAssocieesPourTableau(const std::vector<uint32_t>& ATableauLogisticiens,
                                            const std::vector<uint32_t>& ATableauSalle,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierIdentifiantCAS(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiantCAS) override;
  [[nodiscard]] TRef<IResultat> EffacerIdentifiantCASTableau(const std::vector<uint32_t>& ATableau,
                                                             TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // For a call entered from the network: the administrators' guard (refused without one).
  void VerifierAdministrateur() const;
  // The minimum length of a staff password: the web-publication setting, 8 without it.
  uint32_t LongueurMinimaleMotDePasse() const;
  // The member's credential of that kind; 0 when none.
  uint32_t AuthentifiantDe(uint32_t ANumeroPersonnel, TypeGenreAuthentifiant AGenre) const;
  // The password given to the member's login credential; TResultatBaseModificationImpossible without one.
  void EcrireMotDePasse(uint32_t ANumeroPersonnel, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP);
  // Whether the member's password allows a web space.
  bool EspacePermis(uint32_t ANumeroPersonnel, const TypePersonnel& APersonnel) const;
  // A modification batch over the staff table, each element in a transaction of its own.
  template <class F>
  [[nodiscard]] TRef<IResultat> Tableau(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                        F&& AOperation);
  // Existence and modification check, read, the change, write.
  template <class F>
  void ModifierPersonnel(uint32_t ANumeroPersonnel, F&& AChangement);

  TRef<TGardeAppelsDistants> FGardeAdministrateur;
};

}  // namespace korvo
