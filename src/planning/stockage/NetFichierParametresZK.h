// TNetFichierParametresZK: the file object of every planning base (".zek"): the "PARAM" section's body is the
// sequence of the base's stored parameter blocks in a fixed order; reading accepts the bodies of every older
// version, block by block, and refuses a base written by a later program. Also the maker's contact record given
// with that refusal. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "bases/moteur/FichierNetBase.h"

namespace korvo {

class TNetBaseZK;

// The maker's contact record, by edition.
struct TypeInfosKorvo {
  std::string Nom;
  std::string Adresse1;
  std::string Adresse2;
  std::string SiteWEB;
  std::string Telephone;
  std::string Fax;
  std::string FaxCode;
  std::array<std::string, 8> AdresseMailSAV;  // support addresses by product
};
// The record of an edition code (its low seven bits, 0 to 7); any other code leaves the record empty.
void RemplirInfosKorvo(TypeInfosKorvo& infos, uint32_t codeEdition);

KORVO_RS(NetFichierParametresZK, VersionUlterieure,
         "La base a été enregistrée avec la version %s, ultérieure à celle de ce programme (%s)");

class TNetFichierParametresZK : public TFichierNetBase {
  KORVO_CLASSE(TNetFichierParametresZK, TFichierNetBase)
 public:
  explicit TNetFichierParametresZK(TNetBaseZK* base, uint32_t codeEdition = 0);

  [[nodiscard]] TRef<IResultat> LireParametres(TNetFormatter* formateur, int32_t taille) override;
  [[nodiscard]] TRef<IResultat> EcrireParametres(TNetFormatter* formateur) override;

  // The body as read (the base in state 0 meanwhile): the later-version check, then the blocks by version.
  void LireCorps(IFormatter* formateur);
  // Raises EExceptionAbandonLectureVersionUlterieure when the base read is later (on three numbers) than the
  // registered application's version; nothing without an application information.
  void ControlerVersionUlterieure();
  void LireParametresSelonVersion(IFormatter* formateur);
  void EcrireCorps(IFormatter* formateur);

 private:
  TNetBaseZK* FBaseZK;
  uint32_t FCodeEdition;
};

}  // namespace korvo
