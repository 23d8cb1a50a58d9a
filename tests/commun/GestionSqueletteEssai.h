// A skeleton manager for tests, following the served base's own: the skeleton of the base's served image, rebuilt
// on demand; the minimal stream when the client's fingerprints fit it, else the full stream.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bases/FluxNetBase.h"
#include "bases/NetBase.h"

namespace korvo::tests {

class TGestionSqueletteEssai : public TObjetInterfacable, public virtual IGestionSqueletteNetBase {
  KORVO_CLASSE(TGestionSqueletteEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionSqueletteNetBase)
 public:
  explicit TGestionSqueletteEssai(TNetBase* base)
      : TObjetInterfacable(true), FBase(base), FDecoupeur(Creer<TDecoupeurDonneesBrutesStandard>()) {}

  void ReconstruireSquelette() override {
    ++Reconstructions;
    FSquelette.reset();
    std::unique_ptr<TSqueletteNetFichier> squelette;
    ImageSelectionnee(*FBase, {}, FDecoupeur.get(), &squelette);
    FSquelette = std::move(squelette);
  }

  void ConstruireFluxReponse(const std::vector<uint8_t>& empreintesClient, const TypeSelectionDonnees& selection,
                             std::vector<uint8_t>& reponse, const TypeJournalTextes& journal, bool& fluxComplet,
                             int32_t argumentSelection) override {
    fluxComplet = !FSquelette || empreintesClient.empty();
    TMemoryStream flux;
    if (!fluxComplet) {
      int32_t taille = 0;
      TListeEmpreintes liste;
      TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(empreintesClient.data(), empreintesClient.size(), taille,
                                                              liste);
      if (!liste.empty() && taille == FSquelette->FTailleEmpreinte) {
        std::unique_ptr<TSqueletteNetFichier> squeletteSelection;
        const std::vector<uint8_t> image = ImageSelectionnee(
            *FBase, selection, FDecoupeur.get(), selection.NomsExclus.empty() ? nullptr : &squeletteSelection);
        const TSqueletteNetFichier* squelette = squeletteSelection ? squeletteSelection.get() : FSquelette.get();
        TMemoryStream source;
        if (!image.empty()) source.WriteBuffer(image.data(), static_cast<int64_t>(image.size()));
        fluxComplet = !squelette || !TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(
                                        *squelette, source, source.GetSize(), FBase->GetNomFichier(), liste, flux);
      } else {
        if (journal) journal(LireChaine(SqueletteNetFichier_RS_TaillesEmpreintesDifferentes));
        fluxComplet = true;
      }
    }
    if (fluxComplet) {
      flux.Clear();
      EcrireFluxNetBase(*FBase, selection, argumentSelection, flux);
    }
    reponse = flux.Bytes();
  }

  const TSqueletteNetFichier* Squelette() const { return FSquelette.get(); }
  int32_t Reconstructions = 0;

 private:
  TNetBase* FBase;
  TRef<IDecoupeurDonneesBrutes> FDecoupeur;
  std::unique_ptr<TSqueletteNetFichier> FSquelette;
};

}  // namespace korvo::tests
