// The trace writer: a draw record's line, with the depth that tells what it stands in.
#include "player/observers/trace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drawrecord.h"

namespace {

// The whole stream is compared as one string, so a changed field order, a stray space or a missing
// newline fails the test as surely as a wrong value.
TEST(trace, writesadrawrecordwithitsdepth) {
  std::ostringstream out;
  tracewriter trace(out);
  // The frame comes first because the draw record is not given a frame number: the writer keeps
  // the 3 from this call and repeats it in the draw line.
  trace.frame(3, 0.05);
  // The fx left unset here comes out as null, and neither kind nor mesh has a field in the
  // expected line.
  take(trace,
       {.scene = "mesh:raven", .depth = 2, .kind = scenekind::mesh, .mesh = "raven", .tx = "a"});
  EXPECT_EQ(out.str(),
            "{\"op\":\"frame\",\"n\":3,\"clock\":0.05}\n"
            "{\"op\":\"draw\",\"frame\":3,\"scene\":\"mesh:raven\",\"fx\":null,\"tx\":\"a\","
            "\"depth\":2}\n");
}

// Every other record, each line asserted whole: the fields in their order, null labels as
// null, the frame that each record of a frame happened in.
TEST(trace, writeseveryrecordwithitsfieldsinorder) {
  std::ostringstream out;
  tracewriter trace(out);
  // The records taken before the call of frame below have no frame field in their lines.
  trace.take(declareof<const char*>{"dossier/sample", "dossiersample"});
  trace.take(declareof<const char*>{"qem/none", nullptr});
  command typed;
  typed.line = "key x";
  // The 4 is the command's line number and is written under "line", while the command's own line
  // member becomes "text".
  trace.begin(typed, 4);
  trace.event(eventreport{"key", "x", 1, "x"});
  trace.take(dsof<const char*>{"flip", -2});
  trace.take(cmof<const char*>{"overlay", nullptr});
  trace.take(execof<const char*>{"c:1"});
  // From here on each record's line carries "frame":7, up to the end record.
  trace.frame(7, 0.125);
  trace.take(beginof<const char*>{"dossier/sample"});
  // The colour is written as an unsigned decimal number: 0xff102030 is 4278190080 + 1056816 =
  // 4279246896. The negative y keeps its sign.
  trace.take(messageof<const char*>{"small", 100, -8, 0xff102030u, "dossier [0] (x)"});
  // The scene is given first and the text second, but the line writes them the other way round.
  trace.take(displayof<const char*>{"qem/trio", "sample dossier"});
  trace.take(textureof<const char*>{1, "a"});
  trace.take(textureof<const char*>{0, nullptr});
  trace.take(walkof<const char*>{"qem/donuts", 0.25, -1.5, "w"});
  trace.take(endof<const char*>{"dossier/sample"});
  EXPECT_EQ(
      out.str(),
      "{\"op\":\"declare\",\"name\":\"dossier/sample\",\"class\":\"dossiersample\"}\n"
      "{\"op\":\"declare\",\"name\":\"qem/none\",\"class\":null}\n"
      "{\"op\":\"command\",\"line\":4,\"text\":\"key x\"}\n"
      "{\"op\":\"event\",\"kind\":\"key\",\"value\":\"x\",\"result\":1,\"keyline\":\"x\"}\n"
      "{\"op\":\"ds\",\"name\":\"flip\",\"value\":-2}\n"
      "{\"op\":\"cm\",\"name\":\"overlay\",\"value\":null}\n"
      "{\"op\":\"exec\",\"text\":\"c:1\"}\n"
      "{\"op\":\"frame\",\"n\":7,\"clock\":0.125}\n"
      "{\"op\":\"begin\",\"frame\":7,\"scene\":\"dossier/sample\"}\n"
      "{\"op\":\"message\",\"frame\":7,\"on\":\"small\",\"x\":100,\"y\":-8,\"argb\":4279246896,"
      "\"text\":\"dossier [0] (x)\"}\n"
      "{\"op\":\"display\",\"frame\":7,\"text\":\"sample dossier\",\"scene\":\"qem/trio\"}\n"
      "{\"op\":\"texture\",\"frame\":7,\"stage\":1,\"texture\":\"a\"}\n"
      "{\"op\":\"texture\",\"frame\":7,\"stage\":0,\"texture\":null}\n"
      "{\"op\":\"walk\",\"frame\":7,\"scene\":\"qem/donuts\",\"x\":0.25,\"y\":-1.5,"
      "\"facing\":\"w\"}\n"
      "{\"op\":\"end\",\"frame\":7,\"scene\":\"dossier/sample\"}\n");
}

// A scene's state: its switches and parts, options in their order, its labels or null, and
// each child with its options and its placement's floats.
TEST(trace, writesascenesstatewhole) {
  std::ostringstream out;
  tracewriter trace(out);
  scenestate s;
  s.scene = "dossier/sample";
  s.selection = 3;
  // The first and the last of the twelve switches are set, so the expected array shows both ends
  // and zeros for those between.
  s.switches[0] = 1;
  s.switches[11] = -1;
  s.parts[1] = "mesh:knot";
  // Here tx stands before fx, against the alphabet, so writing the options sorted by name would
  // fail.
  s.options = {{"tx", "a"}, {"fx", "blue"}};
  s.current = "slides/casus";
  s.title = "dossier";
  childstate water;
  water.key = "water";
  water.scene = "qem/water";
  water.excluded = 1;
  water.options = {{"ds", "2"}};
  // The floats set here are binary fractions, held exactly, so their decimal text is short: 0.5,
  // 2, 1 and 0.25.
  water.translation[0] = 0.5f;
  water.scale[1] = 2.0f;
  water.rotation[3] = 1.0f;
  water.factor = 0.25f;
  water.selection = 4;
  // A child with nothing but its key is still written with every field: a null scene, empty
  // options and zeros, its factor included.
  childstate empty;
  empty.key = "video";
  s.children = {water, empty};
  trace.state(s);
  EXPECT_EQ(out.str(),
            "{\"op\":\"state\",\"scene\":\"dossier/sample\",\"selection\":3,"
            "\"switches\":[1,0,0,0,0,0,0,0,0,0,0,-1],"
            "\"parts\":[null,\"mesh:knot\",null,null,null,null,null,null,null,null,null,null],"
            "\"options\":{\"tx\":\"a\",\"fx\":\"blue\"},\"focus\":null,"
            "\"current\":\"slides/casus\",\"caption\":null,\"title\":\"dossier\",\"children\":["
            "{\"key\":\"water\",\"scene\":\"qem/water\",\"excluded\":1,\"options\":{\"ds\":\"2\"},"
            "\"translation\":[0.5,0,0],\"scale\":[0,2,0],\"rotation\":[0,0,0,1],\"factor\":0.25,"
            "\"selection\":4},"
            "{\"key\":\"video\",\"scene\":null,\"excluded\":0,\"options\":{},"
            "\"translation\":[0,0,0],\"scale\":[0,0,0],\"rotation\":[0,0,0,0],\"factor\":0,"
            "\"selection\":0}]}\n");
}

}  // namespace
