#include "planning/stockage/NetTableZK_SectionsAnciennes.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/NetXi.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

namespace {
void Abandonner(TRef<IResultat>& erreurs, const TChaineRessource& motif) {
  erreurs = TRef<IResultat>(korvo::CreerRef<TErreurAbandonLectureArticle>(LireChaine(motif)));
}
}  // namespace

// A label naming no resource changes nothing.
template <class N, uint32_t N::*IdentRessource, const TChaineRessource& Motif>
void TNetLibelleRessource<N, IdentRessource, Motif>::NetVersArticle(const N& net, N&, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = this->BaseXiZK();
  if (!net.NomComplet.empty())
    if (const uint32_t ressource = this->Lire(b->XiRessource, net.*IdentRessource, RegleObligatoire, erreurs)) try {
        TServicesStockageZK::DeLaBase(b).ServiceRessource().ModifierLibelleLong(ressource, net.NomComplet);
      } catch (const std::exception& e) {
        IgnorerException(e, "libellé long d'une ressource non repris");
      }
  Abandonner(erreurs, Motif);
}

template class TNetLibelleRessource<TypeNetLibelleClasse, &TypeNetLibelleClasse::IdentClasse,
                                    NetTableZK_SectionsAnciennes_RS_LibelleClasse>;
template class TNetLibelleRessource<TypeNetLibelleSalle, &TypeNetLibelleSalle::IdentSalle,
                                    NetTableZK_SectionsAnciennes_RS_LibelleSalle>;

// The folder is found by its absolute path: the process's current folder is left alone.
void TNetPhoto::NetVersArticle(const TypeNetPhoto& net, TypeNetPhoto&, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  if (!FDossierTraite && b->XiFichierExterne) {
    FDossierTraite = true;
    const std::string racine = b->XiFichierExterne->GetRepertoireRacine(kGenreFichierPhoto);
    if (!racine.empty()) {
      namespace fs = std::filesystem;
      const fs::path ancien = fs::path(racine) / LireChaine(NetTableZK_SectionsAnciennes_RS_DossierPhotosAncien);
      const fs::path nouveau = fs::path(racine) / LireChaine(NetTableZK_SectionsAnciennes_RS_DossierPhotos);
      std::error_code ec;
      if (fs::is_directory(ancien, ec) && !fs::exists(nouveau, ec)) fs::rename(ancien, nouveau, ec);
    }
  }
  const uint32_t eleve = Lire(b->XiEleve, net.IdentEleve, RegleOptionnelle, erreurs);
  const uint32_t fichier = Lire(b->XiFichierExterne, net.IdentFichierExterne, RegleOptionnelle, erreurs);
  if (eleve != 0) try {
      TServicesStockageZK::DeLaBase(b).ServiceEleve().AffecterPhoto(eleve, fichier);
    } catch (const std::exception& e) {
      IgnorerException(e, "photo d'un élève non reprise");
    }
  Abandonner(erreurs, NetTableZK_SectionsAnciennes_RS_PhotoLue);
}

namespace {
// The reading table of a section, one per planning base (kept among its objects).
template <class X>
X* TableLue(TBaseXiZK* base) {
  if (auto* table = static_cast<X*>(base->GetObjet(X::ClasseStatique()))) return table;
  auto* table = korvo::Creer<X>().release();
  base->AjouterObjet(table);
  return table;
}

template <class Net, class X>
TNetXi* InscrireSectionAncienne(TNetBase* netBase, std::vector<uint8_t> depuis, std::string cle) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base || !VersionAvant(*netBase, {11, 0, 0})) return nullptr;
  return netBase->InscrireTable<Net>(TableLue<X>(base), std::move(depuis), std::move(cle));
}
}  // namespace

TNetXi* TInstanciateurLibelleClasse::Instancier(TNetBase* netBase) {
  return InscrireSectionAncienne<TNetLibelleClasse, TXiLibellesClasseLus>(netBase, {}, "LIBELLECLASSE");
}
TNetXi* TInstanciateurLibelleSalle::Instancier(TNetBase* netBase) {
  return InscrireSectionAncienne<TNetLibelleSalle, TXiLibellesSalleLus>(netBase, {}, "LIBELLESALLE");
}
TNetXi* TInstanciateurPhoto::Instancier(TNetBase* netBase) {
  return InscrireSectionAncienne<TNetPhoto, TXiPhotosLues>(netBase, {10, 0, 0, 0}, "PHO");
}

}  // namespace korvo
