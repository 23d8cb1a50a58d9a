// IServicePhoto and IServicePhotoServeur: the photos of the students (external files the student records name),
// changed through the first, read one at a time or as a bundle for a group or a class through the second; and their
// accessors.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServicePhoto : public virtual IInterface {
  KORVO_INTERFACE(IServicePhoto, "{000E7230-D1D8-4135-A2E9-CD4B254143DB}")
 public:
  // The content becomes the student's photo file, which the student record then names.
  virtual void CreerEtAffecterPhotoEleve(uint32_t ANumeroEleve, const std::vector<uint8_t>& AStream) = 0;
  // Replaces the content of the student's photo; nothing for a student without one.
  virtual void MettreAJourPhotoEleve(uint32_t ANumeroEleve, const std::vector<uint8_t>& AStream) = 0;
  // The student is left without a photo, its file deleted (one already missing from the disk accepted); nothing for
  // a student without one.
  virtual void SupprimerPhotoEleve(uint32_t ANumeroEleve) = 0;
  // Each element recorded under the student table.
  [[nodiscard]] virtual TRef<IResultat> SupprimerPhotosTableauEleves(const std::vector<uint32_t>& ATableauEleve,
                                                                     TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServicePhoto() = default;
};
KORVO_INVOCABLE(IServicePhoto, (CreerEtAffecterPhotoEleve, ANumeroEleve, AStream),
                (MettreAJourPhotoEleve, ANumeroEleve, AStream), (SupprimerPhotoEleve, ANumeroEleve),
                (SupprimerPhotosTableauEleves, ATableauEleve, AOption));

// The bundle of a group or a class, in little-endian 32-bit integers: the count of photos, then for each the
// student's identifier, the photo's length and its bytes. No student: an empty stream; no photo: the count 0 only.
class IServicePhotoServeur : public virtual IInterface {
  KORVO_INTERFACE(IServicePhotoServeur, "{9F4CB6A0-A20A-423C-A8B3-844AEFA83390}")
 public:
  // The photo's content; empty without a photo, or when its file cannot be read.
  virtual void LirePhoto(uint32_t ANumeroEleve, std::vector<uint8_t>& AStream) = 0;
  virtual void LireToutesPhotosEleveDeGroupe(uint32_t ANumeroGroupe, std::vector<uint8_t>& AStream) = 0;
  virtual void LireToutesPhotosEleveDeClasse(uint32_t ANumeroClasse, std::vector<uint8_t>& AStream) = 0;
  // One Boolean byte per student, in order: 1 when the student exists and names an existing photo file.
  virtual void FiltrerTableauRessourceAvecPhoto(const std::vector<uint32_t>& ANumerosEleves,
                                                std::vector<uint8_t>& AResultat) = 0;

 protected:
  ~IServicePhotoServeur() = default;
};
KORVO_INVOCABLE(IServicePhotoServeur, (LirePhoto, ANumeroEleve, out AStream),
                (LireToutesPhotosEleveDeGroupe, ANumeroGroupe, out AStream),
                (LireToutesPhotosEleveDeClasse, ANumeroClasse, out AStream),
                (FiltrerTableauRessourceAvecPhoto, ANumerosEleves, out AResultat));

inline TRef<IServicePhoto> ServicePhoto(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServicePhoto>();
}
inline TRef<IServicePhoto> ServicePhoto(TBaseXi& ABase) { return ServiceDeBase<IServicePhoto>(ABase); }
inline TRef<IServicePhotoServeur> ServicePhotoServeur(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServicePhotoServeur>();
}
inline TRef<IServicePhotoServeur> ServicePhotoServeur(TBaseXi& ABase) {
  return ServiceDeBase<IServicePhotoServeur>(ABase);
}

}  // namespace korvo
