#include "bases/OrdreReseau.h"

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

// ---- Behaviours ----

TClasseComportement TComportementAsynchrone::Comportement() {
  static const TComportementAsynchrone instance;
  return &instance;
}

void TComportementAsynchrone::Envoyer(TOrdreReseau& ordre, int32_t options) const {
  if (IInterlocuteur* interlocuteur = ordre.GetInterlocuteur()) interlocuteur->Envoyer(&ordre, true, options);
}

TClasseComportement TComportementSynchrone::Comportement() {
  static const TComportementSynchrone instance;
  return &instance;
}

void TComportementSynchrone::Envoyer(TOrdreReseau& ordre, int32_t options) const {
  IInterlocuteur* interlocuteur = ordre.GetInterlocuteur();
  if (!interlocuteur)
    throw EExceptionReseau(Format(OrdreReseau_RS_SansInterlocuteur, {std::string(ordre.NomClasse())}));
  interlocuteur->Envoyer(&ordre, false, options);
}

TClasseComportement TComportementLocal::Comportement() {
  static const TComportementLocal instance;
  return &instance;
}

void TComportementLocal::Envoyer(TOrdreReseau& ordre, int32_t) const {
  ordre.Executer();
  ordre.ApresReponse();
}

// ---- Orders ----

void TOrdreReseau::Envoyer(TClasseComportement comportement, int32_t options, TRef<IResultat>& resultat) {
  if (!comportement)
    comportement = FSynchrone ? TComportementSynchrone::Comportement() : TComportementAsynchrone::Comportement();
  FResultat = nullptr;
  comportement->Envoyer(*this, options);
  resultat = FResultat;
}

void TOrdreReseau::Envoyer(bool asynchrone, int32_t options) {
  if (FInterlocuteur) FInterlocuteur->Envoyer(this, asynchrone, options);
}

void TOrdreReseau::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->EcrireBoolean(FSynchrone);
}

void TOrdreReseau::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->LireBoolean(FSynchrone);
}

void TOrdreReseau::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->EcrireInterface(FResultat.get(), TFSTout::Format());
}

void TOrdreReseau::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation) {
  FResultat = Supports<IResultat>(formateur->LireInterface(TFSTout::Format(), TResultat::ClasseStatique()));
}

// ---- Exceptions sent back ----

KORVO_RS(OrdreReseau, ExceptionIllisible, "Exception reçue lue par son seul message (%s)");

std::unique_ptr<TOrdreDeclencherException> TOrdreDeclencherException::DepuisExceptionCourante() {
  auto ordre = std::make_unique<TOrdreDeclencherException>();
  try {
    throw;
  } catch (const EExceptionSerialisable& e) {
    // Kept as raised rather than copied through its form: reading that form back may need the context that
    // only the receiver holds.
    ordre->FExceptionCapturee = std::current_exception();
    ordre->FCapturee = &e;
  } catch (const std::exception& e) {
    ordre->FException = std::make_unique<EExceptionSerialisable>(e.what());
  } catch (...) {
    ordre->FException = std::make_unique<EExceptionSerialisable>("Exception inconnue");
  }
  return ordre;
}

void TOrdreDeclencherException::Lever() const {
  if (FException) FException->Lever();
  if (FExceptionCapturee) std::rethrow_exception(FExceptionCapturee);
  throw EExceptionReseau("Exception inconnue");
}

void TOrdreDeclencherException::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireObjet(const_cast<EExceptionSerialisable*>(GetException()), TFSTout::Format());
}

void TOrdreDeclencherException::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  FExceptionCapturee = nullptr;
  FCapturee = nullptr;
  TStream* flux = formateur->GetFlux();
  const int64_t debut = flux ? flux->GetPosition() : 0;
  std::unique_ptr<TObjet> objet;
  try {
    objet.reset(formateur->LireObjet(TFSTout::Format(), EExceptionSerialisable::ClasseStatique()));
  } catch (const Exception& e) {
    if (!flux) throw;
    // Every serialisable exception's form begins with its message.
    flux->SetPosition(debut);
    std::string classe, message;
    formateur->LireString(classe);
    formateur->LireString(message);
    JournaliserEchec("Réseau", Format(OrdreReseau_RS_ExceptionIllisible, {classe}), e.Message());
    FException = std::make_unique<EExceptionSerialisable>(message);
    return;
  }
  if (auto* exception = dynamic_cast<EExceptionSerialisable*>(objet.get())) {
    objet.release();
    FException.reset(exception);
  } else {
    FException.reset();
  }
}

void InitialiserOrdreReseau() {
  UneSeuleFois([] {
    InitialiserFormatsReseau();
    InitialiserExceptionSerialisable();
    InitialiserResultat();
    DeclarerMetaInfoClasse<EExceptionReseau>();
    DeclarerMetaInfoClasse<EExceptionReseauDelaiDepasse>();
    DeclarerMetaInfoClasse<EExceptionReseauRefus>();
    DeclarerMetaInfoClasse<EExceptionReseauConnexion>();
    DeclarerMetaInfoClasse<TOrdreReseau>();
    DeclarerMetaInfoClasse<TRequeteReseau>();
    DeclarerMetaInfoClasse<TCommandeReseau>();
    DeclarerMetaInfoClasse<TOrdreDeclencherException>();
  });
}

}  // namespace korvo
