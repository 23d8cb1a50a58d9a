// IServiceFormatImpression: the saved print formats (models and personal formats), each kept with its content in an
// external file of the base, and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Documents.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceFormatImpression : public virtual IInterface {
  KORVO_INTERFACE(IServiceFormatImpression, "{830BFEE8-D816-4037-960A-3CF8732547AD}")
 public:
  // The content is stored in a file named after the format (".mimp" added for a model).
  virtual void Creer(const std::string& ANomDuFormat, TypeGenreFormatImpression AGenreFormat,
                     const std::vector<uint8_t>& AStreamFichier) = 0;
  virtual void ModifierNom(uint32_t ANumeroFormatImpression, const std::string& ANomDuFormat) = 0;
  // The content, checked against the size and checksum its external file records.
  virtual void RecupererStreamFichier(uint32_t ANumeroFormatImpression, std::vector<uint8_t>& AStreamFichier) = 0;
  virtual void ModifierStreamFichier(uint32_t ANumeroFormatImpression, const std::vector<uint8_t>& AStreamFichier) = 0;
  // The format, its external file and the file on disk (a missing one accepted).
  virtual void Supprimer(uint32_t ANumeroFormatImpression) = 0;
  // The format and its external file's row; the file stays on disk.
  virtual void SupprimerArticle(uint32_t ANumeroFormatImpression) = 0;
  // False for a missing format, or a file absent or differing from its row.
  virtual void VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) = 0;

 protected:
  ~IServiceFormatImpression() = default;
};
KORVO_INVOCABLE(IServiceFormatImpression, (Creer, ANomDuFormat, AGenreFormat, AStreamFichier),
                (ModifierNom, ANumeroFormatImpression, ANomDuFormat),
                (RecupererStreamFichier, ANumeroFormatImpression, out AStreamFichier),
                (ModifierStreamFichier, ANumeroFormatImpression, AStreamFichier), (Supprimer, ANumeroFormatImpression),
                (SupprimerArticle, ANumeroFormatImpression),
                (VerifierStreamFichier, ANumeroFormatImpression, out AFichierSynchrone));

inline TRef<IServiceFormatImpression> ServiceFormatImpression(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceFormatImpression>();
}
inline TRef<IServiceFormatImpression> ServiceFormatImpression(TBaseXi& ABase) {
  return ServiceDeBase<IServiceFormatImpression>(ABase);
}

}  // namespace korvo
