#include "serialisation/Resultat.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/TraceChargementModule.h"
#include "serialisation/CustomFormateur.h"

namespace korvo {

std::vector<TRef<IResultat>> TResultat::GetTousLesResultats() {
  std::vector<TRef<IResultat>> tous;
  for (const TRef<IResultat>& enfant : FResultats) {
    tous.push_back(enfant);
    std::vector<TRef<IResultat>> descendants = enfant->GetTousLesResultats();
    tous.insert(tous.end(), descendants.begin(), descendants.end());
  }
  return tous;
}

std::string TexteComplet(IResultat* resultat) {
  if (!resultat) return {};
  std::string texte = resultat->GetTexte();
  for (const TRef<IResultat>& r : resultat->GetTousLesResultats()) {
    std::string ligne = r->GetTexte();
    if (ligne.empty()) continue;
    if (!texte.empty()) texte += '\n';
    texte += ligne;
  }
  return texte;
}

void IgnorerResultat(IResultat* resultat, std::string_view pourquoi) noexcept {
  if (!resultat) return;
  try {
    JournaliserDebug(pourquoi, resultat->EstErreur() || resultat->EstAnnulation() ? TexteComplet(resultat) : "");
  } catch (const std::exception& e) {
    IgnorerException(e, "lecture d'un résultat ignoré");
  }
}

void TResultat::Declencher() {
  if (EstAnnulation()) throw EResultatAnnulation(TRef<IResultat>(this));
  throw EResultat(TRef<IResultat>(this));
}

void TResultat::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireInteger(static_cast<int32_t>(FResultats.size()));
  for (const TRef<IResultat>& enfant : FResultats) formateur->EcrireInterface(enfant.get(), format);
}

void TResultat::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  int32_t nombre = 0;
  formateur->LireInteger(nombre);
  if (nombre <= 0) return;
  // Each child takes at least its class name's count: a count beyond the bytes left is refused first.
  if (nombre > formateur->GetFlux()->Restant()) TCustomFormateur::ErreurLecture();
  for (int32_t i = 0; i < nombre; ++i) {
    TRef<IInterface> objet = formateur->LireInterface(format, TResultat::ClasseStatique());
    if (TRef<IResultat> enfant = Supports<IResultat>(objet)) FResultats.push_back(std::move(enfant));
  }
}

EResultat::EResultat(TRef<IResultat> resultat)
    : EExceptionSerialisable(resultat ? resultat->GetTexte() : std::string()), FResultat(std::move(resultat)) {}

void EResultat::AjouterResultatParent(TRef<IResultat> parent) {
  if (!parent) return;
  parent->AjouterResultat(FResultat.get());
  FResultat = std::move(parent);
  SetMessage(FResultat->GetTexte());
}

void EResultat::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  formateur->EcrireString(Message());
  formateur->EcrireInterface(FResultat.get(), format);
}

void EResultat::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  std::string message;
  formateur->LireString(message);
  TRef<IInterface> objet = formateur->LireInterface(format, TResultat::ClasseStatique());
  FResultat = Supports<IResultat>(objet);
  SetMessage(FResultat ? FResultat->GetTexte() : message);
}

void InitialiserResultat() {
  UneSeuleFois([] {
    InitialiserExceptionSerialisable();
    TracerChargementModule("Initialisation du module Resultat.");
    RegistrerInterface<IResultat>();
    RegistrerInterface<IResultatAvecTitre>();
    RegistrerInterface<IExceptionAvecResultat>();
    DeclarerMetaInfoClasse<EResultat>();
    DeclarerMetaInfoClasse<EResultatAnnulation>();
    // Declared here rather than on first write, so that a process can read them before writing any.
    DeclarerMetaInfoClasse<TResultat>();
    DeclarerMetaInfoClasse<TResultatAvecTitre>();
  });
}

}  // namespace korvo
