#include "http/InfosPublicationFichierEspaces.h"

namespace korvo {

TInfosPublicationFichierEspaces::TInfosPublicationFichierEspaces(
    std::string_view ANom, bool AIgnorerOffuscation, const TypeGenresEspace& AGenresEspace,
    std::string_view AProgression, std::string_view AMedia, uint32_t ANumero, std::string_view ACRC,
    std::string_view ARegroupement, TypeGenreCommandeFichierInternet ACommande, std::string_view AUrl)
    : TInfosPublicationFichierServeurHttp(ANom, ACRC, AUrl),
      FCommande(ACommande),
      FRegroupement(ARegroupement),
      FNumero(ANumero),
      FMedia(AMedia),
      FProgression(AProgression),
      FGenresEspace(AGenresEspace),
      FIgnorerOffuscation(AIgnorerOffuscation) {}

}  // namespace korvo
