#include "bases/moteur/FluxNetBase.h"

#include "bases/moteur/I_BaseFichier.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo {

std::vector<uint8_t> ImageSelectionnee(IBaseFichier& base, const TypeSelectionDonnees& selection,
                                       IDecoupeurDonneesBrutes* decoupeur,
                                       std::unique_ptr<TSqueletteNetFichier>* squelette) {
  std::vector<uint8_t> image = base.ImageServie();
  if (selection.NomsExclus.empty() && !squelette) return image;
  TMemoryStream flux;
  if (!image.empty()) flux.WriteBuffer(image.data(), static_cast<int64_t>(image.size()));
  flux.SetPosition(0);
  std::unique_ptr<TNetFormatter> formateur = ClasseSupFormatterZekMonoFichier()->Creer(&flux, nullptr);
  auto& mono = dynamic_cast<INetFormatterMonoFichier&>(*formateur);
  std::unique_ptr<TSqueletteNetFichier> complet = mono.ConstruireSquelette(decoupeur);
  if (selection.NomsExclus.empty()) {
    *squelette = std::move(complet);
    return image;
  }
  TMemoryStream copie;
  mono.EcrireDepuisSquelette(*complet, copie, 0, selection.NomsExclus);
  std::vector<uint8_t> selectionnee = copie.Bytes();
  if (squelette) {
    copie.SetPosition(0);
    *squelette = TUtilitairesSqueletteNetFichier::SqueletteDImage(copie, decoupeur);
  }
  return selectionnee;
}

bool EcrireFluxNetBase(IBaseFichier& base, const TypeSelectionDonnees& selection, int32_t, TStream& flux) noexcept {
  try {
    TRef<IDecoupeurDonneesBrutes> decoupeur(CreerRef<TDecoupeurDonneesBrutesStandard>());
    const std::vector<uint8_t> image = ImageSelectionnee(base, selection, decoupeur.get());
    TUtilitairesSqueletteNetFichier::EcrireFluxComplet(base.GetNomFichier(), image.data(),
                                                       static_cast<int64_t>(image.size()), flux);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace korvo
