// Three full-screen textures blended over each other every frame: the yardstick for a frame of the game. Each frame is
// timed from its first call to the end of glFinish after the swap, so the drawing itself is in it; prints the median.
#include <cstdint>
#include <vector>

#include "Measure.h"
#include "PlainWindow.h"

namespace {

// The #version line has to open the source, so the raw string starts with it directly. Corner
// positions from -1 to 1 become texture coordinates from 0 to 1: (-1, 1) gives (0, 1).
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
  vUv = aPosition * 0.5 + 0.5;
  gl_Position = vec4(aPosition, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); })";

// Needs a current context. A failed compile ends the process with status 1, so callers use the
// result unchecked.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::fprintf(stderr, "a shader did not compile\n");
    std::exit(1);
  }
  return shader;
}

/// A half-transparent picture of stripes, premultiplied, different for each layer.
GLuint MakeTexture(int width, int height, int layer) {
  // Widening the first factor makes the whole product std::size_t instead of int; 540 by 960 takes
  // 2,073,600 bytes.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      // Bands are 16 pixels wide and shift by layer + 1 pixels a row, so each layer slants
      // differently. For layer 2 at x = 10, y = 3: 19 / 16 is 1, which is odd, so alpha is 96.
      const bool stripe = ((x + y * (layer + 1)) / 16) % 2 == 0;
      const std::uint8_t alpha = stripe ? 160 : 96;
      pixel[0] = static_cast<std::uint8_t>(layer == 0 ? alpha : 0);
      pixel[1] = static_cast<std::uint8_t>(layer == 1 ? alpha : 0);
      pixel[2] = static_cast<std::uint8_t>(layer == 2 ? alpha : 0);
      pixel[3] = alpha;
    }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Only level 0 is uploaded, and the default minifying filter expects mipmaps; without this line
  // the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  // The size is taken only when both numbers are given; a lone width leaves 540 by 960.
  const int width = argc > 2 ? std::atoi(argv[1]) : 540, height = argc > 2 ? std::atoi(argv[2]) : 960;
  const int frames = argc > 3 ? std::atoi(argv[3]) : 300;
  Bench::PlainWindow window(width, height);

  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
  glLinkProgram(program);
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  // Two triangles sharing the diagonal from (-1, -1) to (1, 1), six vertices in all.
  const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  GLuint array = 0, buffer = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  const GLuint textures[] = {MakeTexture(width, height, 0), MakeTexture(width, height, 1),
                             MakeTexture(width, height, 2)};
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  // The colours already carry their alpha, so the source factor is one. A red 160 at alpha 160
  // over the clear colour's 51 gives 160 + 51 * 95 / 255 = 179.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const auto frame = [&] {
    window.PollEvents();
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const GLuint texture : textures) {
      glBindTexture(GL_TEXTURE_2D, texture);
      glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    window.Swap();
    // Waits until the GPU is done; otherwise the time would cover little more than issuing the
    // calls.
    glFinish();
  };
  for (int i = 0; i < 20; ++i) frame();  // the driver builds its variants in the first frames
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    const double start = Bench::SteadySeconds();
    frame();
    times.push_back(Bench::SteadySeconds() - start);
  }
  // With 300 times this is the sorted value at index 150; with no timed frames it is 0.
  Bench::Report("frame-seconds", Bench::Median(times));
  return 0;
}
