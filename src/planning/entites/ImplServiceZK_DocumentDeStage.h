// TServiceDocumentDeStage: the internship-document service. A document's file is an external file of the
// internship-document genre filed under "<internship identifier>\<name>"; its row and the document change together
// in one transaction. Calls from the network need the profile's internship right, reads included; changes also need
// a user whose group may modify the base (the remote guard). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ServiceZK_DocumentDeStage.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceDocumentDeStage : public TServiceEntite,
                                public virtual IServiceDocumentDeStage,
                                public virtual IServiceDocumentDeStageServeur {
  KORVO_CLASSE(TServiceDocumentDeStage, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceDocumentDeStage, IServiceDocumentDeStageServeur)
 public:
  // AGarde: the remote guard of the changes; AFichiers: the base's external files.
  TServiceDocumentDeStage(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                          TRef<TGardeAppelsDistants> AGarde, TRef<IServiceFichierExterne> AFichiers);

  void Creer(uint32_t ANumeroStage, const std::string& ANom, const std::string& APathOriginalSurClient,
             const std::vector<uint8_t>& AStream, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroDocumentDeStage, const std::string& APathOriginalSurClient,
                const std::vector<uint8_t>& AStream) override;
  void ModifierNom(uint32_t ANumeroDocumentDeStage, const std::string& ANom) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentsDeStage,
                                                 TypeOptionOperationTableau AOption) override;

  bool RecupererDocumentDeStageClient(uint32_t ANumeroDocumentDeStage, std::vector<uint8_t>& AStream) override;

 protected:
  void DefinirProxies() override;

 private:
  // For a call from the network: the profile's internship right and a user whose group may modify the base.
  void VerifierChangement() const;
  // The relative path of the name under the internship (EExceptionArticleInexistant for a missing one); a name that
  // is not a plain file name raises TResultatBaseContexteIncorrect.
  std::string CheminRelatif(uint32_t ANumeroStage, const std::string& ANom);
  // The internship-document file at that relative path, 0 when none.
  uint32_t FichierDuChemin(const std::string& ACheminRelatif);
  // The document and its file, in the caller's transaction.
  void Supprimer(uint32_t ANumeroDocumentDeStage);

  TRef<IServiceFichierExterne> FFichiers;
};

}  // namespace korvo
