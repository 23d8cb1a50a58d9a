// TServiceEtablissement: the establishment service. Every operation entered from the network is held to the remote
// guard; the export folder, a folder of the server, to an administrator. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_Etablissement.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceEtablissement : public TServiceEntite, public virtual IServiceEtablissement {
  KORVO_CLASSE(TServiceEtablissement, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceEtablissement)
 public:
  // AGarde: the remote guard of every operation (nil: none); AGardeAdministrateur: the guard of the export
  // folder's change from the network (nil: refused there).
  TServiceEtablissement(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                        TRef<TGardeAppelsDistants> AGarde = nullptr,
                        TRef<TGardeAppelsDistants> AGardeAdministrateur = nullptr);

  // A second establishment of an existing RNE number is refused by the table's unique key.
  void Creer(uint32_t ARangEtablissement, const std::string& ANumeroRNE, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroEtablissement, const std::string& ANom) override;
  void ModifierRang(uint32_t ANumeroEtablissement, uint32_t ARangEtablissement) override;
  void ModifierAdresse(uint32_t ANumeroEtablissement, const std::string& AAdresse) override;
  // EExceptionArticleInexistant for a kind that is neither 0 nor existing, before the other checks.
  void ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) override;
  void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const std::string& ANumeroRNE) override;
  void ModifierCP(uint32_t ANumeroEtablissement, const std::string& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroEtablissement, const std::string& AVille) override;
  void ModifierTelSecretariat(uint32_t ANumeroEtablissement, const std::string& ATelSecretariat) override;
  void ModifierFax(uint32_t ANumeroEtablissement, const std::string& AFax) override;
  void ModifierOrigineConstruction(uint32_t ANumeroEtablissement,
                                   TypeOrigineConstruction AOrigineConstruction) override;
  // TResultatBaseContexteIncorrect for a folder that is neither empty nor absolute without "..".
  void ModifierCheminExportTaviron(uint32_t ANumeroEtablissement, const std::string& ACheminExportTaviron) override;
  void ModifierNumeroHebergement(uint32_t ANumeroEtablissement, const std::string& ANumeroHebergement) override;

 protected:
  void DefinirProxies() override;

 private:
  template <class V>
  void Modifier(uint32_t ANumeroEtablissement, V TypeEtablissement::*AChamp, const V& AValeur);

  TRef<TGardeAppelsDistants> FGardeAdministrateur;
};

}  // namespace korvo
