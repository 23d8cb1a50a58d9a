// TServiceDocumentJoint: the attached-document service. A document's record and its external file (genre 1, at
// "<identifier of the owner>\<name>") change together in one transaction; a name that is not a plain file name is
// refused (TResultatBaseContexteIncorrect) before anything is written. Changes entered from the network are held to
// the remote guard; the content is open to every planning client. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ServiceZK_DocumentJoint.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

class TServiceDocumentJoint : public TServiceEntite,
                              public virtual IServiceDocumentJoint,
                              public virtual IServiceDocumentJointServeur {
  KORVO_CLASSE(TServiceDocumentJoint, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceDocumentJoint, IServiceDocumentJointServeur)
 public:
  // AFichiers: the base's external files.
  TServiceDocumentJoint(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                        TRef<TGardeAppelsDistants> AGarde, TRef<IServiceFichierExterne> AFichiers);

  // An owner protected against the connected user's copy: TResultatBaseArticleProtege, nothing created.
  void Creer(uint32_t ANumeroProfesseur, const std::string& ANom, const std::string& APathOriginalSurClient,
             const std::vector<uint8_t>& AStream, uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroDocumentJoint, const std::string& APathOriginalSurClient,
                const std::vector<uint8_t>& AStream) override;
  void ModifierNom(uint32_t ANumeroDocumentJoint, const std::string& ANomDocumentJoint) override;
  void AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override;
  void EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override;
  // Each document in a transaction of its own.
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentJoints,
                                                 TypeOptionOperationTableau AOption) override;

  // A file absent or differing from its row raises the external-file result.
  bool RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, std::vector<uint8_t>& AStream) override;

  // The programme contents the document is attached to, in the order of the attachments.
  std::vector<uint32_t> ContenusDuDocument(uint32_t ANumeroDocumentJoint) const;

 protected:
  void DefinirProxies() override;

 private:
  // The relative path of the owner's document of that name; TResultatBaseContexteIncorrect for a name that is not
  // a plain file name.
  std::string CheminRelatif(uint32_t ARessource, const std::string& ANom) const;
  // The attachment of (content, document), 0 when none.
  uint32_t Attachement(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) const;
  void Attacher(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu);
  void Detacher(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu);
  void Supprimer(uint32_t ANumeroDocumentJoint);

  TRef<IServiceFichierExterne> FFichiers;
};

}  // namespace korvo
