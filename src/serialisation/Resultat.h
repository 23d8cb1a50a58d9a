// Results: the outcome of an operation as an ordered tree of results that crosses the network in place of an
// exception (TResultat, TResultatAvecTitre), and EResultat, the exception that carries one.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "serialisation/ExceptionSerialisable.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

class IResultat : public virtual IInterface {
  KORVO_INTERFACE(IResultat, "{AFFEAB56-81B8-4442-A27F-F75842768512}")
 public:
  virtual std::string GetTexte() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  virtual int32_t NombreResultats() = 0;
  // The direct children in order of addition.
  virtual std::vector<TRef<IResultat>> GetResultats() = 0;
  // Every descendant, depth-first, parents before their children.
  virtual std::vector<TRef<IResultat>> GetTousLesResultats() = 0;
  // Raises EResultatAnnulation for a cancellation, EResultat otherwise.
  [[noreturn]] virtual void Declencher() = 0;
  // Nil is ignored.
  virtual void AjouterResultat(IResultat* resultat) = 0;
  // Appends this result to the parent; nothing when the parent is nil.
  virtual void AjouterAuResultat(IResultat* parent) = 0;
};

class IResultatAvecTitre : public virtual IInterface {
  KORVO_INTERFACE(IResultatAvecTitre, "{06282C04-341B-463A-9A16-4DDF3D9C1E26}")
 public:
  virtual std::string GetTitre() = 0;
};

class IExceptionAvecResultat : public virtual IInterface {
  KORVO_INTERFACE(IExceptionAvecResultat, "{01489BE4-562E-4A21-B20C-F2665DD93AE5}")
 public:
  [[nodiscard]] virtual TRef<IResultat> GetResultat() = 0;
};

// Always freed with its last reference, also when a reader creates it.
class TResultat : public TObjetSerialisable, public virtual IResultat {
  KORVO_SERIALISABLE(TResultat, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, IResultat)
 public:
  explicit TResultat(bool /*libererSurZero*/ = true) : TObjetSerialisable(true) {}

  std::string GetTexte() override { return {}; }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  int32_t NombreResultats() override { return static_cast<int32_t>(FResultats.size()); }
  std::vector<TRef<IResultat>> GetResultats() override { return FResultats; }
  std::vector<TRef<IResultat>> GetTousLesResultats() override;
  [[noreturn]] void Declencher() override;
  void AjouterResultat(IResultat* resultat) override {
    if (resultat) FResultats.emplace_back(resultat);
  }
  void AjouterAuResultat(IResultat* parent) override {
    if (parent) parent->AjouterResultat(this);
  }

  // The number of children, then each child as an object.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  std::vector<TRef<IResultat>> FResultats;
};

class TResultatAvecTitre : public TResultat, public virtual IResultatAvecTitre {
  KORVO_SERIALISABLE(TResultatAvecTitre, TResultat)
  KORVO_INTERFACES(TResultat, IResultatAvecTitre)
 public:
  using TResultat::TResultat;
  std::string GetTitre() override { return {}; }
};

// Creates the exception class carrying no result.
class TInstanciateurEResultat : public TInstanciateurExceptionSerialisable {
  KORVO_CLASSE(TInstanciateurEResultat, TInstanciateurExceptionSerialisable)
 public:
  using TInstanciateurExceptionSerialisable::TInstanciateurExceptionSerialisable;
};

class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat {
  KORVO_SERIALISABLE_EXCEPTION(EResultat, EExceptionSerialisable)
  KORVO_INTERFACES(EExceptionSerialisable, IExceptionAvecResultat)
 public:
  EResultat() = default;
  // The message is the result's text (empty for none).
  explicit EResultat(TRef<IResultat> resultat);

  [[nodiscard]] TRef<IResultat> GetResultat() override { return FResultat; }
  const TRef<IResultat>& Resultat() const { return FResultat; }
  // The parent receives the carried result as a child and becomes the carried result; the message follows.
  void AjouterResultatParent(TRef<IResultat> parent);

  // The message, then the result as an object ("NIL" for none).
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  template <class T>
  static void DeclarerInstanciateursDe(IMetaInfoClasse* meta) {
    AttacherInstanciateur<IInstanciateur>(meta, Creer<TInstanciateurEResultat>(T::ClasseStatique()).release());
  }

 private:
  TRef<IResultat> FResultat;
};

KORVO_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat);

// The texts of a result and of every result below it, one a line (results without text left out).
std::string TexteComplet(IResultat* resultat);

// The one way to leave a result unread on purpose: a debug line says why, with the whole text of an error or a
// cancellation; nothing for nil (a plain success). Never raises.
void IgnorerResultat(IResultat* resultat, std::string_view pourquoi) noexcept;
template <class I>
void IgnorerResultat(const TRef<I>& resultat, std::string_view pourquoi) noexcept {
  if constexpr (std::is_convertible_v<I*, IResultat*>)
    IgnorerResultat(resultat.get(), pourquoi);
  else
    IgnorerResultat(Supports<IResultat>(resultat).get(), pourquoi);
}

void InitialiserResultat();

}  // namespace korvo
