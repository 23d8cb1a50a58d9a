#include "serveur/DictionnaireFlux.h"

#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

namespace {
// The fewest bytes an entry takes: its key's size and its stream's size.
constexpr int64_t kTailleMinimaleEntree = 8;
}  // namespace

TDictionnaireFlux::TDictionnaireFlux(bool libererSurZero)
    : TObjetSerialisable(libererSurZero), FFlux(CreerRef<TAssociationStringObject>(true, false)) {}

TFluxSerialisable* TDictionnaireFlux::GetFlux(const std::string& ACle) const {
  return static_cast<TFluxSerialisable*>(FFlux->GetValeur(ACle));
}

void TDictionnaireFlux::SetFlux(const std::string& ACle, std::unique_ptr<TFluxSerialisable> AFlux) {
  // Replacing a value does not free the one it replaces: remove it first.
  FFlux->SupprimerCle(ACle);
  if (AFlux) FFlux->SetValeur(ACle, AFlux.release());
}

void TDictionnaireFlux::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation) {
  TRef<IBinaryFormatter> binaire = FormateurBinaire(formateur);
  binaire->EcrireInteger(FFlux->Count());
  std::string cle;
  TObjet* valeur = nullptr;
  for (bool encore = FFlux->Premier(cle, valeur); encore; encore = FFlux->Suivant(cle, valeur)) {
    auto* flux = static_cast<TFluxSerialisable*>(valeur);
    binaire->EcrireString(cle);
    // Writing reads the stream from its start; its reader keeps its place.
    const int64_t position = flux->GetPosition();
    const TGardeSortie remise([&] { flux->SetPosition(position); });
    binaire->EcrireFlux(flux);
  }
}

void TDictionnaireFlux::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation) {
  TRef<IBinaryFormatter> binaire = FormateurBinaire(formateur);
  FFlux->Vider();
  int32_t nombre = 0;
  if (binaire->LireInteger(nombre) == -1) return;
  // Checked before anything is made, so that a forged count allocates nothing.
  if (nombre < 0 || nombre > binaire->GetFlux()->Restant() / kTailleMinimaleEntree) TCustomFormateur::ErreurLecture();
  for (int32_t i = 0; i < nombre; ++i) {
    std::string cle;
    if (binaire->LireString(cle) == -1) TCustomFormateur::ErreurLecture();
    auto flux = std::make_unique<TFluxSerialisable>();
    if (binaire->LireFlux(flux.get()) == -1) TCustomFormateur::ErreurLecture();
    flux->SetPosition(0);
    SetFlux(cle, std::move(flux));
  }
}

void InitialiserDictionnaireFlux() {
  UneSeuleFois([] {
    InitialiserFluxSerialisable();
    DeclarerMetaInfoClasse<TDictionnaireFlux>();
  });
}

}  // namespace korvo
