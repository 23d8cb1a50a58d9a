// IPersonnalisationNetBase: the hooks through which a stored base lets its instanciator shape it (formatter
// classes, opening modes, creation, publication and closing).
#pragma once

#include <memory>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/moteur/FichierReseau.h"
#include "serialisation/ContexteSerialisation.h"
#include "serialisation/Resultat.h"

namespace korvo {

class TNetBase;
class TBaseXi;
class TFichierNetBase;
class TListeNetFormatterClass;
class TListePatcheursNetBase;
class TNetSessionDeTravail;
class IControleBase;
class IVerificateurNetBase;

// An object that follows a reading of a base besides the base itself.
class IObjetLectureNetBase : public virtual IInterface {
  KORVO_INTERFACE(IObjetLectureNetBase, "{B4D27E19-0C6A-4F83-95E2-7A1D3C8B6F40}")
 public:
  virtual void AvantLecture(TNetBase* base) = 0;
  // Its errors join the reading's.
  virtual void ApresLecture(TNetBase* base, TRef<IResultat>& erreurs) = 0;

 protected:
  ~IObjetLectureNetBase() = default;
};

class IPersonnalisationNetBase : public virtual IInterface {
  KORVO_INTERFACE(IPersonnalisationNetBase, "{6B1D9E42-7A3C-4F05-8E2B-C94D1A7F3E58}")
 public:
  // Each time the base's tables are created anew.
  virtual void InitialiserBaseCreee(TNetBase* base) = 0;
  // After a reading from a stream: publishes the base when it is the served one.
  virtual void PublierBaseSiPrincipale(TNetBase* base) = 0;
  // When the base is closed or destroyed.
  virtual void DepublierBase(TNetBase* base) = 0;
  // When the base is closed, before its file is (with the user-parameters flag of the closing).
  virtual void FermetureBase(TNetBase* base, bool parametresUtilisateurs) = 0;
  // The formatter classes of the base's files; nil keeps the base's own.
  virtual std::unique_ptr<TListeNetFormatterClass> CreerListeFormatterClass() = 0;
  // The modes the base's file is opened with, tried in order.
  virtual std::vector<TypeModeOuvertureFichier> GetModesOuvertureFichier() = 0;
  // The context of the objects read or written for the base (nil: the base's own TContexteSerialisationNetBase).
  virtual TRef<IContexteSerialisation> CreerContexteSerialisation(TNetBase* base) = 0;
  // The base's parameters file (nil: none).
  virtual std::unique_ptr<TFichierNetBase> CreerFichierParametres(TNetBase* base) = 0;
  // The base's work session (nil: none).
  virtual std::unique_ptr<TNetSessionDeTravail> CreerSessionDeTravail(TNetBase* base, IControleBase* controle) = 0;
  // The repairs to apply once the base is read (asked at each reading).
  virtual std::vector<std::unique_ptr<TListePatcheursNetBase>> GetPatcheurs(TNetBase* base) = 0;
  // An object that follows each reading (nil: none).
  virtual TRef<IObjetLectureNetBase> CreerObjetLecture(TNetBase* base) = 0;
  // The verifier of the in-memory base (nil: none).
  virtual TRef<IVerificateurNetBase> CreerVerificateur(TBaseXi* baseXi) = 0;
  // The last hook: answers true.
  virtual bool Finaliser(TNetBase* base) = 0;

 protected:
  ~IPersonnalisationNetBase() = default;
};

}  // namespace korvo
