// IServiceDocumentDeStage and IServiceDocumentDeStageServeur: the documents of an internship (external files of the
// internship-document genre, filed under "<internship identifier>\<name>"), changed through the first, read through
// the second; and their accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

// A name must be a plain file name (else TResultatBaseContexteIncorrect, nothing written); a missing internship or
// document raises EExceptionArticleInexistant; the file service's refusals go on as its results. Calls from the
// network need the profile's internship right and a user whose group may modify the base.
class IServiceDocumentDeStage : public virtual IInterface {
  KORVO_INTERFACE(IServiceDocumentDeStage, "{EAD4C607-D7FA-4D07-AF57-FDC9D6CCCEC3}")
 public:
  // The file, then the document, in one transaction. A name the internship's documents already have:
  // TResultatBaseCreationImpossible ("Cet article existe déjà").
  virtual void Creer(uint32_t ANumeroStage, const std::string& ANom, const std::string& APathOriginalSurClient,
                     const std::vector<uint8_t>& AStream, uint32_t& ANumeroCree) = 0;
  // The file's new content and the client path, in one transaction.
  virtual void Modifier(uint32_t ANumeroDocumentDeStage, const std::string& APathOriginalSurClient,
                        const std::vector<uint8_t>& AStream) = 0;
  // Renames the file only: the document keeps its number and its client path. Another document's name:
  // TResultatBaseModificationImpossible.
  virtual void ModifierNom(uint32_t ANumeroDocumentDeStage, const std::string& ANom) = 0;
  // Each document with its file and the file's row (a file already gone from the disk accepted).
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentsDeStage,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceDocumentDeStage() = default;
};
KORVO_INVOCABLE(IServiceDocumentDeStage, (Creer, ANumeroStage, ANom, APathOriginalSurClient, AStream, out ANumeroCree),
                (Modifier, ANumeroDocumentDeStage, APathOriginalSurClient, AStream),
                (ModifierNom, ANumeroDocumentDeStage, ANom), (SupprimerTableau, ATableauDocumentsDeStage, AOption));

// Calls from the network need the profile's internship right.
class IServiceDocumentDeStageServeur : public virtual IInterface {
  KORVO_INTERFACE(IServiceDocumentDeStageServeur, "{6158A47C-EF3C-488A-B370-076C7FCFC113}")
 public:
  // The document's content, its size and checksum checked against the file's row (a difference or a missing file
  // raises the external-file result); True.
  virtual bool RecupererDocumentDeStageClient(uint32_t ANumeroDocumentDeStage, std::vector<uint8_t>& AStream) = 0;

 protected:
  ~IServiceDocumentDeStageServeur() = default;
};
KORVO_INVOCABLE(IServiceDocumentDeStageServeur, (RecupererDocumentDeStageClient, ANumeroDocumentDeStage, out AStream));

inline TRef<IServiceDocumentDeStage> ServiceDocumentDeStage(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceDocumentDeStage>();
}
inline TRef<IServiceDocumentDeStage> ServiceDocumentDeStage(TBaseXi& ABase) {
  return ServiceDeBase<IServiceDocumentDeStage>(ABase);
}
inline TRef<IServiceDocumentDeStageServeur> ServiceDocumentDeStageServeur(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceDocumentDeStageServeur>();
}
inline TRef<IServiceDocumentDeStageServeur> ServiceDocumentDeStageServeur(TBaseXi& ABase) {
  return ServiceDeBase<IServiceDocumentDeStageServeur>(ABase);
}

}  // namespace korvo
