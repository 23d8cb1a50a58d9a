#include "bases/moteur/ImplGestionSqueletteNetBase.h"

#include "bases/moteur/I_BaseFichier.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

TGestionSqueletteNetBase::TGestionSqueletteNetBase(IBaseFichier* base, TRef<IDecoupeurDonneesBrutes> decoupeur)
    : TObjetInterfacable(true), FBase(base), FDecoupeur(std::move(decoupeur)) {}

void TGestionSqueletteNetBase::ReconstruireSquelette() {
  plateforme::VerifierThreadPrincipal("TGestionSqueletteNetBase::ReconstruireSquelette");
  FSquelette.reset();
  std::unique_ptr<TSqueletteNetFichier> squelette;
  ImageSelectionnee(*FBase, {}, FDecoupeur.get(), &squelette);
  FSquelette = std::move(squelette);
}

void TGestionSqueletteNetBase::ConstruireFluxReponse(const std::vector<uint8_t>& empreintesClient,
                                                     const TypeSelectionDonnees& selection,
                                                     std::vector<uint8_t>& reponse, const TypeJournalTextes& journal,
                                                     bool& fluxComplet, int32_t argumentSelection) {
  plateforme::VerifierThreadPrincipal("TGestionSqueletteNetBase::ConstruireFluxReponse");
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

}  // namespace korvo
