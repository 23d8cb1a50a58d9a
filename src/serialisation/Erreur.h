// Errors: results whose EstErreur answers true (TErreur_, TErreur with its message) and the cancellation
// TErreurAnnulation.
#pragma once

#include "serialisation/Resultat.h"

namespace korvo {

class IErreur : public virtual IResultat {
  KORVO_INTERFACE(IErreur, "{D1DDE168-B429-4A53-8FD7-F158FF77D963}")
 public:
  // Appends this error to the result, first creating there a TErreur with the text when it is nil.
  virtual void AjouterDansResultat(TRef<IResultat>& resultat, const std::string& texte) = 0;
};

class TErreur_ : public TResultat, public virtual IErreur {
  KORVO_SERIALISABLE(TErreur_, TResultat)
  KORVO_INTERFACES(TResultat, IErreur)
 public:
  using TResultat::TResultat;
  bool EstErreur() override { return true; }
  void AjouterDansResultat(TRef<IResultat>& resultat, const std::string& texte) override;
};

class TErreur : public TErreur_ {
  KORVO_SERIALISABLE(TErreur, TErreur_)
 public:
  TErreur() = default;
  explicit TErreur(std::string message) : FMessage(std::move(message)) {}
  std::string GetTexte() override { return FMessage; }
  // The children, then the message.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  std::string FMessage;
};

class TErreurAnnulation : public TErreur {
  KORVO_SERIALISABLE(TErreurAnnulation, TErreur)
 public:
  using TErreur::TErreur;
  bool EstAnnulation() override { return true; }
};

// A new error with the message, as a result.
[[nodiscard]] inline TRef<IResultat> CreerErreur(std::string message) {
  return TRef<IResultat>(CreerRef<TErreur>(std::move(message)));
}

void InitialiserErreur();

}  // namespace korvo
