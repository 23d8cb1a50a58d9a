// The interfaces of the HTTP journals: switching on and off, receiving the server's events, administration of
// the files. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/EvenementHttp.h"

namespace korvo {

class IActivationJournal : public virtual IInterface {
  KORVO_INTERFACE(IActivationJournal, "{214C857C-2E3E-4001-B64D-3859441078DE}")
 public:
  virtual bool GetActif() = 0;
  virtual void SetActif(bool aActif) = 0;

 protected:
  ~IActivationJournal() = default;
};

class IJournalHttp : public virtual IActivationJournal {
  KORVO_INTERFACE(IJournalHttp, "{64A374E5-E620-4B6B-B958-8AFAE98E29A1}")
 public:
  virtual bool EstConcernePar(TEvenementHttp* aEvenement) = 0;
  virtual void EnregistrerEvenement(TEvenementHttp* aEvenement) = 0;

 protected:
  ~IJournalHttp() = default;
};

class IAdministrationJournal : public virtual IActivationJournal {
  KORVO_INTERFACE(IAdministrationJournal, "{3D3B7DF5-EEE6-4505-8581-F4B51070238A}")
 public:
  virtual std::string GetNom() = 0;
  virtual std::string GetTypeMIME() = 0;
  // The journal's file names, without folder, sorted.
  virtual std::vector<std::string> GetListeFichiers() = 0;
  // Empty for a name that is not a plain file name (a folder separator, "." or "..").
  virtual std::string GetCheminFichier(const std::string& aNomCourt) = 0;
  virtual std::string GetNomFichierCourant() = 0;
  virtual void SupprimerFichier(const std::string& aNomCourt) = 0;
  virtual void SetTailleMaxMo(int32_t aTaille) = 0;
  virtual bool GetAdministrable() = 0;

 protected:
  ~IAdministrationJournal() = default;
};

}  // namespace korvo
