// IPersonnalisationNetBase: the hooks through which a stored base lets its instanciator shape it (formatter
// classes, opening modes, creation, publication and closing).
#pragma once

#include <memory>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/FichierReseau.h"

namespace korvo {

class TNetBase;
class TListeNetFormatterClass;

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
  // The last hook: answers true.
  virtual bool Finaliser(TNetBase* base) = 0;

 protected:
  ~IPersonnalisationNetBase() = default;
};

}  // namespace korvo
