// The stored-only sections of bases below 11.0.0, read and dropped: the full names of classes ("LIBELLECLASSE")
// and rooms ("LIBELLESALLE"), which become the resources' long labels, and the students' photos ("PHO", from
// 10.0.0), given to their students; the photo folder "Photos" of those bases renamed "PHOTO". A base of 11.0.0
// or later registers none of them. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/stockage/NetTableZK_Eleve.h"
#include "planning/stockage/NetXiZK.h"
#include "tables/XiClientServeur.h"

namespace korvo {

KORVO_RS(NetTableZK_SectionsAnciennes, LibelleClasse,
         "Le libellé classe est maintenant un champ de la table Ressource");
KORVO_RS(NetTableZK_SectionsAnciennes, LibelleSalle, "Le libellé salle est maintenant un champ de la table Ressource");
KORVO_RS(NetTableZK_SectionsAnciennes, PhotoLue, "La photo est maintenant un champ de la table Eleve");
KORVO_RS(NetTableZK_SectionsAnciennes, DossierPhotosAncien, "Photos");
KORVO_RS(NetTableZK_SectionsAnciennes, DossierPhotos, "PHOTO");

// The genre of the external files that hold the photos.
inline constexpr uint32_t kGenreFichierPhoto = 10;

struct TypeNetLibelleClasse {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  std::string NomComplet;
};
BOOST_DESCRIBE_STRUCT(TypeNetLibelleClasse, (), (Ident, IdentClasse, NomComplet))
struct TypeNetLibelleSalle {
  uint32_t Ident = 0;
  uint32_t IdentSalle = 0;
  std::string NomComplet;
};
BOOST_DESCRIBE_STRUCT(TypeNetLibelleSalle, (), (Ident, IdentSalle, NomComplet))

// The tables the sections are read through: no row is ever kept in them.
class TXiLibellesClasseLus : public TXiClientServeur<TypeNetLibelleClasse> {
  KORVO_CLASSE(TXiLibellesClasseLus, TXiClientServeur<TypeNetLibelleClasse>)
};
class TXiLibellesSalleLus : public TXiClientServeur<TypeNetLibelleSalle> {
  KORVO_CLASSE(TXiLibellesSalleLus, TXiClientServeur<TypeNetLibelleSalle>)
};
class TXiPhotosLues : public TXiClientServeur<TypeNetPhoto> {
  KORVO_CLASSE(TXiPhotosLues, TXiClientServeur<TypeNetPhoto>)
};

// A label row: the resource's long label set when the label is not empty, then the row dropped.
template <class N, uint32_t N::*IdentRessource, const TChaineRessource& Motif>
class TNetLibelleRessource : public TNetXiZKTypeAncien<N, N> {
 public:
  using TNetXiZKTypeAncien<N, N>::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const N& net, N& article, TRef<IResultat>& erreurs) override;
};
class TNetLibelleClasse : public TNetLibelleRessource<TypeNetLibelleClasse, &TypeNetLibelleClasse::IdentClasse,
                                                      NetTableZK_SectionsAnciennes_RS_LibelleClasse> {
  KORVO_CLASSE(TNetLibelleClasse, TNetXi)
 public:
  using TNetLibelleRessource::TNetLibelleRessource;
};
class TNetLibelleSalle : public TNetLibelleRessource<TypeNetLibelleSalle, &TypeNetLibelleSalle::IdentSalle,
                                                     NetTableZK_SectionsAnciennes_RS_LibelleSalle> {
  KORVO_CLASSE(TNetLibelleSalle, TNetXi)
 public:
  using TNetLibelleRessource::TNetLibelleRessource;
};

// A photo row: the student given the photo, then the row dropped. The first row renames the old photo folder
// "Photos" under the photos' root to "PHOTO", unless "PHOTO" exists already (nothing is overwritten).
class TNetPhoto : public TNetXiZKTypeAncien<TypeNetPhoto, TypeNetPhoto> {
  KORVO_CLASSE(TNetPhoto, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetPhoto& net, TypeNetPhoto& article, TRef<IResultat>& erreurs) override;

 private:
  bool FDossierTraite = false;
};

struct TInstanciateurLibelleClasse {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurLibelleSalle {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurPhoto {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
