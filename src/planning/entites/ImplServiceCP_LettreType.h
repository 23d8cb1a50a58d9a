// TServiceLettreTypeCP: the product-independent level of the letter-template service: the documents (external files
// of the template genre: renamed, replaced, restored from the originals folder, downloaded), label, follow-up,
// proposal, header and presence of a template, and its deletion with its document, after its follow-up links.
// Operations entered from the network are held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ServiceZK_LettreType.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TXiLettreTypeCP;

class TServiceLettreTypeCP : public TServiceEntite,
                             public virtual IServiceLettreTypeCP,
                             public virtual IServiceLettreTypeServeur {
  KORVO_CLASSE(TServiceLettreTypeCP, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceLettreTypeCP, IServiceLettreTypeServeur)
 public:
  // AFichiers: the base's external files.
  TServiceLettreTypeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                       TRef<TGardeAppelsDistants> AGarde, TRef<IServiceFichierExterne> AFichiers);

  // In a transaction of its own.
  [[nodiscard]] TRef<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const std::string& ANomFichier,
                                                   const std::string& ALibelle) override;
  [[nodiscard]] TRef<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType,
                                                      const std::vector<uint8_t>& AStreamFichier,
                                                      bool AFichierPhysiqueSeulement) override;
  [[nodiscard]] TRef<IResultat> ModifierEnregistrementStreamFichier(
      uint32_t ANumeroLettreType, const std::vector<uint8_t>& AStreamFichier) override;
  [[nodiscard]] TRef<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const std::string& ALibelle) override;
  // These four without the modification check (allowed on a protected template).
  [[nodiscard]] TRef<IResultat> ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                uint32_t AIdentLettreTypeSuivante) override;
  [[nodiscard]] TRef<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                uint32_t ADelaiLettreTypeSuivante) override;
  [[nodiscard]] TRef<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override;
  [[nodiscard]] TRef<IResultat> ModifierProposeeParDefautTableau(const std::vector<uint32_t>& ATableauLettresTypes,
                                                                 bool AProposeeParDefaut,
                                                                 TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) override;
  [[nodiscard]] TRef<IResultat> ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) override;
  // TResultatRepertoireLettresOriginalesInexistant, TResultatLettreOriginaleInexistante raised, nothing changed.
  [[nodiscard]] TRef<IResultat> RestaurerLettreOriginale(uint32_t ANumeroLettreType) override;
  // In a transaction of its own: the hook, the template, then its document.
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroLettreType) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauLettresTypes,
                                                 TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  [[nodiscard]] TRef<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType,
                                                       std::vector<uint8_t>& AStreamFichier) override;

  // The external-file genre whose root holds the originals of the predefined documents.
  static constexpr uint32_t GenreLettresOriginales = 11;

 protected:
  void DefinirProxies() override;
  // The article-number declarations of the product-independent methods on a description that holds them.
  void DeclarerNumerosCP(IInfoServiceInvocable* AInfo);
  // The download's interface, its declarations and its special authorisations.
  void RecenserServeur();
  // Called by Supprimer in its transaction, before the template is deleted: the templates that follow this one
  // lose their follow-up.
  virtual void AvantSuppression(uint32_t ANumeroLettreType);
  // TResultatBaseContexteIncorrect unless the name is a plain file name.
  static void VerifierNomFichier(const std::string& ANomFichier);

  TXiLettreTypeCP* XiLettreType() const { return FXiLettreType; }
  IServiceFichierExterne* Fichiers() const { return FFichiers.get(); }

 private:
  TXiLettreTypeCP* FXiLettreType;
  TRef<IServiceFichierExterne> FFichiers;
};

}  // namespace korvo
